/*
 * Extracts the advertisement's fields from an install-referrer payload. The payload's members are
 * first sorted into an Fb and a Meta record, each with a nested JSON text and flat members; then
 * the nested texts are tried, and after them the flat members. Problems gather in one list along
 * the way and are logged together at the end, even when a later source gave a result.
 */
#include "services/attribution/install_referrer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/ui/text/utf8.h"
#include "services/attribution/text_members.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

using Parameter = FbInstallReferrerParameter;
using Errors = std::vector<std::string>;

// `Referrer::ToString` refers to these entries by position, so reordering them changes its output,
// and a new entry needs its index added there to appear in that log.
constexpr std::array<Parameter::Field, 10> ParameterFields{{
    {"AdId", "ad_id", &Parameter::adId},
    {"AdObjectiveName", "ad_objective_name", &Parameter::adObjectiveName},
    {"AdgroupId", "adgroup_id", &Parameter::adgroupId},
    {"AdgroupName", "adgroup_name", &Parameter::adgroupName},
    {"CampaignId", "campaign_id", &Parameter::campaignId},
    {"CampaignName", "campaign_name", &Parameter::campaignName},
    {"CampaignGroupId", "campaign_group_id", &Parameter::campaignGroupId},
    {"CampaignGroupName", "campaign_group_name", &Parameter::campaignGroupName},
    {"AccountId", "account_id", &Parameter::accountId},
    {"PublisherPlatform", "publisher_platform", &Parameter::publisherPlatform},
}};

// The result points into `parameter` and is valid only as long as that object. An unknown key
// gives null, which makes the JSON reader skip the member.
std::string* FindField(Parameter& parameter, std::string_view key) {
    const auto field = std::ranges::find(ParameterFields, key, &Parameter::Field::key);
    return field == ParameterFields.end() ? nullptr : &(parameter.*field->member);
}

/// A payload may hold the record under either of two names, each as a nested JSON text and as ten flat members.
struct Referrer {
    std::string_view name;
    std::string_view key;
    std::string nested;
    Parameter flat;

    // For the key `fb_install_referrer`, that exact name gives `nested`,
    // `fb_install_referrer_ad_id` gives `flat.adId`, and `fb_install_referrerX` gives null because
    // no underscore follows the key.
    std::string* Find(std::string_view member) {
        if (!member.starts_with(key)) return nullptr;
        member.remove_prefix(key.size());
        if (member.empty()) return &nested;
        return member.starts_with('_') ? FindField(flat, member.substr(1)) : nullptr;
    }

    std::string ToString() const {
        // Positions in `ParameterFields`: 7 is CampaignGroupName, so it is printed first, and 9 is
        // PublisherPlatform, printed last.
        constexpr std::array FlatOrder{7, 6, 5, 4, 2, 3, 0, 8, 1, 9};
        std::string text = fmt::format("\t{}InstallReferrer: {}\n", name, nested);
        for (const int index : FlatOrder) {
            const Parameter::Field& field = ParameterFields[index];
            text += fmt::format("\t{}{}: {}\n", name, field.name, flat.*field.member);
        }
        return text;
    }
};

struct AdjustInstallReferrerParamter {
    Referrer meta{"Meta", "meta_install_referrer"};
    Referrer fb{"Fb", "fb_install_referrer"};

    // Neither key is a prefix of the other, so a member can match only one of the two records.
    std::string* Find(std::string_view member) {
        std::string* place = meta.Find(member);
        return place ? place : fb.Find(member);
    }

    std::string ToString() const { return "[AdjustInstallReferrerParamter]\n" + meta.ToString() + fb.ToString(); }
};

// An empty nested text is no error, merely a reason to try the next source. Any readable JSON
// object counts as a result, even one with no known key, and a member that is not a plain value
// leaves its error in the list without discarding the rest.
std::optional<Parameter> ReadNested(const Referrer& referrer, Errors& errors) {
    Parameter parameter;
    const auto find = [&](std::string_view key) { return FindField(parameter, key); };
    if (referrer.nested.empty() || !ReadTextMembers(referrer.nested, find, errors)) return std::nullopt;
    Log::Info("[adjustIrParams.{}InstallReferrer]{}", referrer.name, parameter.ToString());
    return parameter;
}

std::optional<Parameter> Convert(std::string_view payload, Errors& errors) {
    AdjustInstallReferrerParamter outer;
    const auto find = [&](std::string_view key) { return outer.Find(key); };
    if (!ReadTextMembers(payload, find, errors)) {
        // The reader can fail without adding an error, as it does for the payload `null`. This
        // entry makes sure that such a failure is still reported.
        if (errors.empty()) errors.emplace_back("なぜかfb_install_referrerをパースできなかった");
        Log::Info("Cannot parse fb_install_referrer");
        return std::nullopt;
    }
    Log::Info(outer.ToString());

    // Fb goes before Meta within each pass, but both nested texts go before either flat record: a
    // readable Meta text wins over flat Fb members.
    const std::array byPreference{&outer.fb, &outer.meta};
    for (const Referrer* referrer : byPreference) {
        if (auto parameter = ReadNested(*referrer, errors)) return parameter;
    }
    for (const Referrer* referrer : byPreference) {
        // The ad group's name alone decides whether a flat record is used; its other fields may be
        // empty.
        if (!referrer->flat.adgroupName.empty()) return referrer->flat;
    }
    // `emplace_back` returns the new entry, so the same text goes to the log and into the list.
    Log::Info(errors.emplace_back("AdjustInstallReferrerParamterのFbAdgroupNameとMetaAdgroupNameが空"));
    return std::nullopt;
}

/// In lines short enough for a report to carry whole.
std::string Wrap(std::string_view text) {
    constexpr int LineLength = 95;
    std::string wrapped;
    while (!text.empty()) {
        // The loop ends only if this offset is above zero for a text that is not empty, since each
        // pass removes that many bytes.
        const size_t end = Utf8::Offset(text, LineLength);
        wrapped.append(text.substr(0, end)).push_back('\n');
        text.remove_prefix(end);
    }
    return wrapped;
}

} // namespace

std::span<const Parameter::Field> FbInstallReferrerParameter::fields() { return ParameterFields; }

std::string FbInstallReferrerParameter::ToString() const {
    std::string text = "[FbInstallRefererParameter]\n";
    for (const Field& field : fields()) text += fmt::format("\t{}: {}\n", field.name, this->*field.member);
    return text;
}

std::optional<Parameter> AdjustFbInstallReferrerUtil::TryConvertFbInstallReferrer(std::string_view payload) {
    if (payload.empty()) return std::nullopt;
    std::optional<Parameter> result;
    // `result` lives outside the guarded block and is set before the report is built, so a failure
    // while reporting does not lose it.
    Guard([&] {
        Errors errors;
        result = Convert(payload, errors);
        if (errors.empty()) return;
        Log::Exception(std::runtime_error(
            fmt::format("Failed to convert fbInstallReferrer: \n{}\n{}", fmt::join(errors, "\n"), Wrap(payload))));
    });
    return result;
}

} // namespace Velmora::HyperCasual
