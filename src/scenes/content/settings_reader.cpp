/*
 * Reads the settings tree into Settings and reports a fault on the exact node that holds a bad
 * value. Each small reader returns the text if it has the right form, or nothing, and readSettings
 * passes that result to take along with the field it belongs to. The sections are read
 * independently, so a fault in one does not stop the others from being checked.
 */
#include <cctype>
#include <string>

#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

// True if a character is white space or a control character; empty text gives false, so a caller
// that needs content has to check for it separately.
bool hasSpaceOrControl(std::string_view text) {
    for (char c : text) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) || std::iscntrl(u)) return true;
    }
    return false;
}

// com.example.game: two or more dot-separated parts, each a letter then letters, digits or _.
bool isPackageIdentifier(std::string_view text) {
    int parts = 0;
    size_t start = 0;
    // The <= lets a final dot produce one more, empty part, which is then rejected: "com.example."
    // has size 12, and after "example" start is 12 as well. Without a final dot, end is the size
    // and start steps past it, which ends the loop. Empty text fails in the same way on its first
    // part.
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        // The first character has a stricter rule than the rest, so "com.3d" fails while "com.d3"
        // passes.
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        }
        ++parts;
        start = end + 1;
    }
    // A single word such as "game" gets through the loop with one part and is turned down here.
    return parts >= 2;
}

// Addresses are handed to the system browser, so only plain https addresses are accepted: no
// other scheme (file:, intent:, javascript:), no spaces or control characters.
std::optional<std::string> readAddress(const Node& node) {
    auto text = node.text();
    if (!text) return std::nullopt;
    const std::string scheme = "https://";
    if (text->rfind(scheme, 0) != 0 || text->size() == scheme.size() || hasSpaceOrControl(*text)) {
        node.fault("must be an https:// address without spaces");
        return std::nullopt;
    }
    return text;
}

// An identifier of an ad network or device: non-empty, one word.
std::optional<std::string> readIdentifier(const Node& node) {
    auto text = node.text();
    if (!text) return std::nullopt;
    if (hasSpaceOrControl(*text)) {
        node.fault("must not contain spaces or control characters");
        return std::nullopt;
    }
    return text;
}

// Accepts text of exactly the given length; the length also goes into the message, so the same
// reader serves the 32 and 16 character identifiers.
std::optional<std::string> readHex(const Node& node, size_t length) {
    auto text = node.text();
    if (!text) return std::nullopt;
    if (!isHexText(*text, length)) {
        node.fault("must be " + std::to_string(length) + " hexadecimal characters");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> readSdkKey(const Node& node) {
    constexpr size_t kKeyLength = 86;
    // The one-word rule comes first, so a key with a space in it gets that fault alone and not a
    // second one about its length.
    auto text = readIdentifier(node);
    if (!text) return std::nullopt;
    // The message gives the actual size, which shows at once whether a key was cut short or has
    // something extra.
    if (text->size() != kKeyLength) {
        node.fault("must be 86 characters (has " + std::to_string(text->size()) + ")");
        return std::nullopt;
    }
    return text;
}

}  // namespace

void readSettings(const Node& root, Settings& out) {
    // On a root that fails this check, out is left as it was.
    if (!root.object({"packageIdentifier", "privacyPolicyAddress", "storeDetailsPrefix",
                      "primaryAds", "mediationAds", "consent"})) {
        return;
    }
    // Kept as a node because the fault below has to land on this member after its text has been
    // read.
    const Node package = root.member("packageIdentifier");
    if (auto id = package.text()) {
        if (isPackageIdentifier(*id)) {
            out.packageIdentifier = *id;
        } else {
            package.fault("must be a reverse-domain identifier such as com.example.game");
        }
    }
    take(readAddress(root.member("privacyPolicyAddress")), out.privacyPolicyAddress);
    // storePageAddress appends the package identifier directly, with no separator, so the prefix
    // has to end with whatever comes just before the identifier. Only the general address form is
    // checked here.
    take(readAddress(root.member("storeDetailsPrefix")), out.storeDetailsPrefix);

    const Node primary = root.member("primaryAds");
    // The names here and in the member calls below have to stay in step: a new field needs both.
    if (primary.object({"bannerID", "interstitialID", "rewardedID", "appOpenID", "testDeviceId",
                        "targetingKeyword"})) {
        auto& p = out.primaryAds;
        take(readIdentifier(primary.member("bannerID")), p.bannerID);
        take(readIdentifier(primary.member("interstitialID")), p.interstitialID);
        take(readIdentifier(primary.member("rewardedID")), p.rewardedID);
        take(readIdentifier(primary.member("appOpenID")), p.appOpenID);
        take(readHex(primary.member("testDeviceId"), 32), p.testDeviceId);
        take(readIdentifier(primary.member("targetingKeyword")), p.targetingKeyword);
    }

    const Node mediation = root.member("mediationAds");
    if (mediation.object({"MediationSdkKey", "simpleBannerAdUnitId", "InterstitialAdUnitId",
                          "RewardedAdUnitId", "Admob_App_Id", "Admob_AppOpen_Id",
                          "Admob_Banner_Simple", "Admob_Inter_Id", "Admob_Rewarded_Id"})) {
        auto& m = out.mediationAds;
        take(readSdkKey(mediation.member("MediationSdkKey")), m.MediationSdkKey);
        take(readIdentifier(mediation.member("simpleBannerAdUnitId")), m.simpleBannerAdUnitId);
        // These two units have a fixed form of 16 hexadecimal characters; the banner unit above is
        // only held to the one-word rule.
        take(readHex(mediation.member("InterstitialAdUnitId"), 16), m.InterstitialAdUnitId);
        take(readHex(mediation.member("RewardedAdUnitId"), 16), m.RewardedAdUnitId);
        // The Admob_ values go through the one-word check, which lets through punctuation that
        // readHex would refuse.
        take(readIdentifier(mediation.member("Admob_App_Id")), m.Admob_App_Id);
        take(readIdentifier(mediation.member("Admob_AppOpen_Id")), m.Admob_AppOpen_Id);
        take(readIdentifier(mediation.member("Admob_Banner_Simple")), m.Admob_Banner_Simple);
        take(readIdentifier(mediation.member("Admob_Inter_Id")), m.Admob_Inter_Id);
        take(readIdentifier(mediation.member("Admob_Rewarded_Id")), m.Admob_Rewarded_Id);
    }

    const Node consent = root.member("consent");
    if (consent.object({"testDeviceHashedId"})) {
        take(readHex(consent.member("testDeviceHashedId"), 32), out.consent.testDeviceHashedId);
    }
}

}  // namespace bc::content
