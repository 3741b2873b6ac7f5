// orvandel-cli takes the window's settings through the list of its options,
// and the page under the same names: a setting left out of the list, or an
// option that no setting answers to, would be a setting that the window has
// and orvandel-cli and the page lack, with no message to say so.
#include "run/setting_texts.h"
#include "run/window_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace orvandel::settings {
namespace {

bool listed(const CliOption& option)
{
    return std::ranges::any_of(cliOptions, [&option](const CliOption& other) { return other.option == option.option; });
}

TEST(SettingOptions, EverySettingHasItsOption)
{
    for (const TextSetting& box : boxes)
        EXPECT_TRUE(listed(box.cli)) << box.cli.option;
    for (const CliOption& option : { region.cli, habitableFrequency.cli, scienceFantasy.cli })
        EXPECT_TRUE(listed(option)) << option.option;
}

std::string notASetting(std::string_view name)
{
    return "no setting is named \"" + std::string(name) + "\"";
}

TEST(SettingOptions, EveryOptionButTheSeedIsASettingTakenByItsName)
{
    RunRequest request;
    // The seed is no setting of the request: the answer to a name that
    // names none.
    ASSERT_EQ(setFromText(request, seed.name(), "5"), notASetting(seed.name()));
    for (const CliOption& option : cliOptions) {
        if (option.option == seed.option)
            continue;
        if (option.valueWord.empty())
            EXPECT_TRUE(setFlag(request, option.name(), true)) << option.option;
        else
            EXPECT_NE(setFromText(request, option.name(), "?"), notASetting(option.name())) << option.option;
    }
}

} // namespace
} // namespace orvandel::settings
