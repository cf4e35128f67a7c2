/*
 * Plays a match in-process and reduces its end state to one number, so that two runs can be
 * compared by a single value. The runner makes the game in the given directory and calls init
 * once. Each tick then updates the map before the teams. matchDigest feeds the clock, the teams,
 * their links, and every room's objects and enemies into a byte-wise hash in a fixed order.
 */
#include "support/match_runner.h"

#include <cstring>

MatchRunner::MatchRunner(const std::string& dir, const std::vector<std::string>& args)
    : match_(dir, args) {
    match_->init();
}

void MatchRunner::tick() {
    match_->map.update();
    match_->updateTeams();
}

int MatchRunner::play(int count) {
    int played = 0;
    // The state is checked before each tick, so a match that is already over plays 0 ticks and the
    // result can fall short of count.
    while (played < count && match_->status.state != GameState::time_over) {
        tick();
        ++played;
    }
    return played;
}

namespace {

// FNV-1a over the bytes of each value mixed in.
class Digest {
public:
    template <class T>
    void mix(const T& value) {
        unsigned char bytes[sizeof(T)];
        // Hashes the value's raw bytes, so the digest depends on each field's width and the
        // machine's byte order, and compares only within one build.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            hash_ = (hash_ ^ byte) * 1099511628211ull;
        }
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

void mixActor(Digest& digest, const Link& actor) {
    digest.mix(actor.alive);
    digest.mix(actor.dir);
    digest.mix(actor.health);
    digest.mix(actor.frame);
    digest.mix(actor.room_col);
    digest.mix(actor.room_row);
    digest.mix(actor.x);
    digest.mix(actor.y);
    digest.mix(actor.keys);
    digest.mix(actor.pc);
    digest.mix(actor.tick);
}

}  // namespace

uint64_t matchDigest(const Game& g) {
    Digest digest;
    digest.mix(g.status.time_left);
    digest.mix(g.status.state);
    for (const Team& team : g.teams) {
        digest.mix(team.score);
        digest.mix(team.link_count);
        digest.mix(team.steps);
        for (const Link& link : team.links) mixActor(digest, link);
    }
    for (const auto& row : g.map.rooms) {
        for (const Room& room : row) {
            // Each list is preceded by its length, so moving an object from one room to the next
            // changes the digest even when the values, read in order, stay the same.
            digest.mix(room.objects.size());
            for (const RoomObject& object : room.objects) {
                digest.mix(object.alive);
                digest.mix(object.code);
                digest.mix(object.frame);
                digest.mix(object.x);
                digest.mix(object.y);
                digest.mix(object.trigger);
            }
            digest.mix(room.enemies.size());
            for (const Enemy& enemy : room.enemies) {
                mixActor(digest, enemy);
                digest.mix(enemy.script_pc);
                digest.mix(enemy.script_tick);
                digest.mix(enemy.trigger);
            }
        }
    }
    return digest.value();
}
