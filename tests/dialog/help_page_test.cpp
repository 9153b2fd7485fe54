// The help page in the window's language: the page of that language, or the English one, copied
// where a browser can open it; nothing when neither can be had.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialog/help_page.h"
#include "dialog/web_address.h"
#include "state/file_bytes.h"
#include "state_test_support.h"
#include "web_addresses.h"

namespace orvel::test {
namespace {

// A program that ships the English page and a German and a Brazilian Portuguese one.
std::string Shipped(std::string_view name) {
    static const std::map<std::string, std::string, std::less<>> pages{
        {"orvel-help.html", "<html lang=\"en\">"},
        {"orvel-help_de.html", "<html lang=\"de\">"},
        {"orvel-help_pt_BR.html", "<html lang=\"pt-BR\">"},
    };
    const auto page = pages.find(name);
    return page == pages.end() ? std::string() : page->second;
}

struct PageCase {
    std::string language;
    std::string file;  // the copy's name
    std::string page;  // what it holds
};

// A build with a help page address of its own opens that, whatever the language.
constexpr bool kShipsItsHelpPage = kHelpPageSetting[0] == '\0';

TEST(HelpPageTest, TheAddressABuildSetsIsOpenedAsItIs) {
    if constexpr (kShipsItsHelpPage) GTEST_SKIP() << "this build ships its help page";
    const HelpPage address = HelpPageFor("de", "/tmp/", Shipped);
    EXPECT_FALSE(address.isFile);
    EXPECT_EQ(address.text, WebAddress(kHelpPageSetting));
}

class ShippedHelpPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if constexpr (!kShipsItsHelpPage) GTEST_SKIP() << "this build has a help page address";
    }
};

class HelpPageTest : public ShippedHelpPageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(HelpPageTest, TheLanguagesPageOrElseTheEnglishOne) {
    TempFolder folder;
    const std::string into = folder / "cache/orvel/";  // not made yet
    const HelpPage address = HelpPageFor(GetParam().language, into, Shipped);
    EXPECT_TRUE(address.isFile);
    EXPECT_EQ(address.text, into + GetParam().file);
    EXPECT_EQ(ReadFileBytes(address.text), GetParam().page);
    // Opened again, the copy is found as it is.
    EXPECT_EQ(HelpPageFor(GetParam().language, into, Shipped).text, address.text);
    EXPECT_EQ(ReadFileBytes(address.text), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpPageTest,
    ::testing::Values(PageCase{"en", "orvel-help.html", "<html lang=\"en\">"},
                      PageCase{"de", "orvel-help_de.html", "<html lang=\"de\">"},
                      PageCase{"pt_BR", "orvel-help_pt_BR.html", "<html lang=\"pt-BR\">"},
                      PageCase{"ja", "orvel-help.html", "<html lang=\"en\">"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.language; });

TEST_F(ShippedHelpPageTest, AnOldCopyIsReplaced) {
    TempFolder folder;
    ASSERT_TRUE(ReplaceFileBytes(folder / "orvel-help_de.html", "<html lang=\"de\"> of an older version"));
    const HelpPage address = HelpPageFor("de", folder.path() + '/', Shipped);
    EXPECT_EQ(ReadFileBytes(address.text), "<html lang=\"de\">");
}

TEST_F(ShippedHelpPageTest, NothingToOpenWithoutAPageOrAPlaceForIt) {
    TempFolder folder;
    const auto nothing = [](std::string_view) { return std::string(); };
    EXPECT_EQ(HelpPageFor("de", folder.path() + '/', nothing).text, "");
    EXPECT_EQ(HelpPageFor("de", "", Shipped).text, "");
    // A file stands where the folder should be.
    ASSERT_TRUE(ReplaceFileBytes(folder / "cache", "not a folder"));
    EXPECT_EQ(HelpPageFor("de", folder / "cache/", Shipped).text, "");
    EXPECT_EQ(folder.Listing(), "cache");
}

}  // namespace
}  // namespace orvel::test
