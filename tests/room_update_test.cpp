// The per-tick update of rooms and of the map: within a room every object moves before the
// enemies act, and the map updates its rooms row by row.
#include <gtest/gtest.h>

#include "support/world_scenario.h"
#include "world/room_object.h"

namespace {

RoomObject flying(uint8_t code, float x, float y, uint8_t dir) {
    RoomObject object(code, x, y);
    object.setDirection(dir);
    return object;
}

TEST(RoomUpdate, AFireballMadeInTheFirstRoomDoesNotMoveBeforeTheNextTick) {
    WorldScenario scenario;
    scenario.loadScripts("empty.qef", "empty.qef", "shoot.qef");
    Room& room = scenario.room();
    scenario.addEnemy(room, EnemyType::green_eyegore, mid_x, mid_y, Direction::down);
    scenario.g().map.update();
    ASSERT_EQ(room.objects.size(), 1u);
    EXPECT_EQ(room.objects[0].y, mid_y);
    scenario.g().map.update();
    EXPECT_EQ(room.objects[0].y, mid_y - 3) << "moved by the next tick's update of its room";
    EXPECT_EQ(room.objects[0].x, mid_x);
}

// The arrow comes within reach only through this tick's flight, so the enemy meets it in the
// same tick only because objects move first.
TEST(RoomUpdate, ObjectsMoveBeforeTheEnemiesAct) {
    WorldScenario scenario;
    scenario.loadScripts("wait.qef");
    Room& room = scenario.room();
    scenario.addEnemy(room, EnemyType::blue_skel, mid_x, mid_y, Direction::up);
    room.objects.push_back(flying(ObjectCode::arrow + Direction::down, mid_x, mid_y + 56,
                                  Direction::down));
    room.update();
    EXPECT_TRUE(room.objects.empty());
    EXPECT_EQ(room.enemies[0].health, 10);
}

TEST(MapUpdate, EveryRoomOfTheMapIsUpdatedOncePerTick) {
    WorldScenario scenario(3, 2);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            scenario.room(col, row).objects.push_back(
                flying(ObjectCode::arrow + Direction::right, 0, 0, Direction::right));
        }
    }
    scenario.g().map.update();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            ASSERT_EQ(scenario.room(col, row).objects.size(), 1u);
            EXPECT_EQ(scenario.room(col, row).objects[0].x, 3) << "room " << col << ", " << row;
        }
    }
}

TEST(MapUpdate, AMapWithoutColumnsUpdatesNothing) {
    WorldScenario scenario(1, 1);
    scenario.room().objects.push_back(
        flying(ObjectCode::arrow + Direction::right, 0, 0, Direction::right));
    scenario.g().map.width = 0;
    scenario.g().map.update();
    EXPECT_EQ(scenario.room().objects[0].x, 0);
}

}  // namespace
