#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "System/X11HotKeys.h"
#include "TestSupport/X11TestClient.h"

#include <X11/keysym.h>

using namespace kestrivalon;
using kestrivalon::testing::X11TestClient;
using kestrivalon::testing::xdotool;

namespace {

const HotKeyCombination controlAltT = *HotKeyCombination::of(TasbihShortcut::controlOptionT);
constexpr std::uint16_t controlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

std::vector<std::uint32_t> pressedIds(const QSignalSpy& spy)
{
    std::vector<std::uint32_t> ids;
    for (const auto& arguments : spy) {
        ids.push_back(arguments.at(0).value<std::uint32_t>());
    }
    return ids;
}

// Presses the keys and gives the hot-key ids that arrived within a short while.
std::vector<std::uint32_t> press(X11HotKeys& hotKeys, const QString& keys)
{
    QSignalSpy spy(&hotKeys, &HotKeys::pressed);
    EXPECT_TRUE(xdotool({QStringLiteral("key"), keys}));
    spy.wait(1000);
    QTest::qWait(100);
    return pressedIds(spy);
}

} // namespace

TEST(X11HotKeys, AGrabDeliversWhateverLockKeysAreOn)
{
    X11HotKeys hotKeys;
    ASSERT_TRUE(hotKeys.registerHotKey(HotKeys::tasbihId, controlAltT).has_value());
    EXPECT_EQ(press(hotKeys, QStringLiteral("ctrl+alt+t")), std::vector<std::uint32_t>{HotKeys::tasbihId});
    EXPECT_TRUE(press(hotKeys, QStringLiteral("ctrl+t")).empty());

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")}));
    EXPECT_EQ(press(hotKeys, QStringLiteral("ctrl+alt+t")), std::vector<std::uint32_t>{HotKeys::tasbihId});
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")}));
    EXPECT_EQ(press(hotKeys, QStringLiteral("ctrl+alt+t")), std::vector<std::uint32_t>{HotKeys::tasbihId});
}

TEST(X11HotKeys, AKeyHeldDownCountsOnce)
{
    X11HotKeys hotKeys;
    ASSERT_TRUE(hotKeys.registerHotKey(HotKeys::tasbihId, controlAltT).has_value());
    QSignalSpy spy(&hotKeys, &HotKeys::pressed);
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+t")}));
    // Longer than the server's auto-repeat delay, so repeats arrive while the key is down.
    QTest::qWait(1500);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+t")}));
    QTest::qWait(200);
    EXPECT_EQ(pressedIds(spy), std::vector<std::uint32_t>{HotKeys::tasbihId});
}

TEST(X11HotKeys, EscapeIsRegisteredBesideTheTasbihKeysAndReleasedAtOnce)
{
    X11TestClient other;
    ASSERT_TRUE(other.isConnected());
    X11HotKeys hotKeys;
    ASSERT_TRUE(hotKeys.registerHotKey(HotKeys::tasbihId, controlAltT).has_value());
    ASSERT_TRUE(hotKeys.registerHotKey(HotKeys::escapeId, HotKeyCombination::escape()).has_value());
    EXPECT_TRUE(hotKeys.isRegistered(HotKeys::escapeId));

    EXPECT_EQ(press(hotKeys, QStringLiteral("Escape")), std::vector<std::uint32_t>{HotKeys::escapeId});
    EXPECT_EQ(press(hotKeys, QStringLiteral("ctrl+alt+t")), std::vector<std::uint32_t>{HotKeys::tasbihId});
    EXPECT_EQ(other.grabKey(XK_Escape, 0), XCB_ACCESS);

    hotKeys.unregisterHotKey(HotKeys::escapeId);
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::escapeId));
    EXPECT_EQ(other.grabKey(XK_Escape, 0), 0);
    EXPECT_EQ(other.grabKey(XK_Escape, XCB_MOD_MASK_LOCK), 0);

    // Choosing other tasbih keys frees the old ones for other applications at once.
    ASSERT_TRUE(
        hotKeys.registerHotKey(HotKeys::tasbihId, *HotKeyCombination::of(TasbihShortcut::optionCommandT)).has_value());
    EXPECT_EQ(other.grabKey(XK_t, controlAlt), 0);
}

TEST(X11HotKeys, ACombinationAnotherClientHoldsFailsAndLeavesNothingGrabbed)
{
    X11TestClient holder;
    X11TestClient bystander;
    ASSERT_TRUE(holder.isConnected() && bystander.isConnected());
    ASSERT_EQ(holder.grabKey(XK_t, controlAlt), 0);

    X11HotKeys hotKeys;
    EXPECT_EQ(hotKeys.registerHotKey(HotKeys::tasbihId, controlAltT), std::unexpected(HotKeyError::taken));
    EXPECT_FALSE(hotKeys.isRegistered(HotKeys::tasbihId));
    // The Caps Lock variant was free; the failed registration must not keep it.
    EXPECT_EQ(bystander.grabKey(XK_t, controlAlt | XCB_MOD_MASK_LOCK), 0);
    bystander.ungrabKey(XK_t, controlAlt | XCB_MOD_MASK_LOCK);

    holder.ungrabKey(XK_t, controlAlt);
    EXPECT_TRUE(hotKeys.registerHotKey(HotKeys::tasbihId, controlAltT).has_value());
}
