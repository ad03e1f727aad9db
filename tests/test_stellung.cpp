#include <gtest/gtest.h>

#include "core/notation.h"
#include "core/stellung.h"

TEST(Stellung, Start) {
    const auto g = StellungLesen(StartNotation);
    ASSERT_TRUE(g.Gueltig) << g.Fehler;
}
