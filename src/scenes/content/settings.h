#pragma once
// The settings supplied with the build: the app's package identifier, the two addresses the
// menus open in the browser, and the identifiers of the two ad networks and the consent form.
// The shipped values are placeholders of the right form; a release build replaces them.
// Field names inside the ad sections are those of the components that receive them.

#include <string>

namespace bc::content {

// Ad units of the primary network's manager, plus its test device and request keyword.
struct PrimaryAdSettings {
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string appOpenID;
    std::string testDeviceId;      // 32 hexadecimal characters
    std::string targetingKeyword;  // the one keyword every ad request carries
};

// The mediation manager's key and ad units, and the primary network's identifiers it hands
// over at start-up (they replace the ones above when both managers exist).
struct MediationAdSettings {
    std::string MediationSdkKey;  // 86 characters
    std::string simpleBannerAdUnitId;
    std::string InterstitialAdUnitId;  // 16 hexadecimal characters
    std::string RewardedAdUnitId;      // 16 hexadecimal characters
    std::string Admob_App_Id;
    std::string Admob_AppOpen_Id;
    std::string Admob_Banner_Simple;
    std::string Admob_Inter_Id;
    std::string Admob_Rewarded_Id;
};

struct ConsentSettings {
    std::string testDeviceHashedId;  // 32 hexadecimal characters
};

struct Settings {
    std::string packageIdentifier;     // reverse-domain form: com.example.game
    std::string privacyPolicyAddress;  // https address
    std::string storeDetailsPrefix;    // https address that the package identifier completes
    PrimaryAdSettings primaryAds;
    MediationAdSettings mediationAds;
    ConsentSettings consent;
};

// The store's details page of this app: the prefix followed by the package identifier.
inline std::string storePageAddress(const Settings& settings) {
    return settings.storeDetailsPrefix + settings.packageIdentifier;
}

}  // namespace bc::content
