/*
 * Checks that WebAddress appends the query "from=Orvel" to a site's address, keeping its final
 * slash.
 */
#include <gtest/gtest.h>

#include "dialog/web_address.h"

namespace orvel {
namespace {

TEST(WebAddressTest, TellsTheSiteWhereTheVisitorCameFrom) {
    EXPECT_EQ(WebAddress("https://orvel.example.org/"), "https://orvel.example.org/?from=Orvel");
}

}  // namespace
}  // namespace orvel
