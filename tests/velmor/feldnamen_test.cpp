/*
 * Builds the Velmor window without showing it and collects the accessible names of its cmd_
 * buttons that have a tooltip in a set, where a repeat fails.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "clock.h"
#include "flatbutton.h"
#include "frm_Velmor.h"
#include "scripted_random.h"

namespace {

using namespace kit;

// Fields with one caption ("= 15" twice) have names a listener can tell apart.
TEST(VelmorNames, EveryFieldHasANameOfItsOwn) {
    ScriptedRandom random;
    FakeClock clock;
    velmor::frm_Velmor f(random, clock);
    QSet<QString> names;
    int fields = 0;
    for (const FlatButton* b : f.findChildren<FlatButton*>()) {
        if (!b->objectName().startsWith("cmd_") || b->toolTip().isEmpty()) continue;
        ++fields;
        EXPECT_FALSE(names.contains(b->accessibleName())) << b->accessibleName().toStdString();
        names.insert(b->accessibleName());
    }
    // Without a lower bound the test would pass even if no button were found.
    EXPECT_GE(fields, 35);
}

}  // namespace
