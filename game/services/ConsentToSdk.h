// The ads and analytics answers as the ad-mediation SDK takes them: its consent flag, the
// "do_not_sell" metadata, and "is_child_directed" set to "false" when analytics is refused.
#pragma once

void PassConsentToAdSdk(bool adsConsent, bool analyticsConsent);
