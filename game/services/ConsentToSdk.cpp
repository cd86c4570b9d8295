/*
 * Inverts the ads answer for "do_not_sell": a yes sends "false" and a no sends "true".
 */
#include "game/services/ConsentToSdk.h"

#include "engine/services/AdMediation.h"

using engine::ads::AdMediation;

void PassConsentToAdSdk(bool adsConsent, bool analyticsConsent) {
    AdMediation::SetConsent(adsConsent);
    AdMediation::SetMetaData("do_not_sell", adsConsent ? "false" : "true");
    if (!analyticsConsent) AdMediation::SetMetaData("is_child_directed", "false");
}
