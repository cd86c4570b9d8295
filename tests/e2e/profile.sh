# The profile the end-to-end scripts start from, sourced by them: a returning player whose consent
# is answered (both Yes).
#   answered_profile DATA_DIR [COINS]   writes DATA_DIR/prefs.json, with that balance when given
#   store_coins DATA_DIR COINS          the balance the next launch on DATA_DIR reads
answered_profile() {
  mkdir -p "$1"
  cp "$(dirname "${BASH_SOURCE[0]}")/profiles/consent-answered.json" "$1/prefs.json"
  if (($# > 1)); then store_coins "$1" "$2"; fi
}

store_coins() {
  local prefs=$1/prefs.json
  if grep -q '"PlayerCoins":' "$prefs"; then
    sed -i "s/\"PlayerCoins\": -\{0,1\}[0-9]*/\"PlayerCoins\": $2/" "$prefs"
  else
    sed -i "s/\"ints\": {\$/&\n    \"PlayerCoins\": $2,/" "$prefs"
  fi
  grep -q "\"PlayerCoins\": $2\b" "$prefs" || { echo "no balance could be stored in $prefs" >&2; return 1; }
}
