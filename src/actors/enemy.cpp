// Enemies: construction, the per-tick action, damage and drawing.
#include "actors/enemy.h"

Enemy::Enemy(uint16_t, float, float, int16_t) {
    // Not built yet.
}

Enemy::Enemy(uint16_t, float, float) {
    // Not built yet.
}

void Enemy::act(uint8_t) {
    // Not built yet.
}

void Enemy::takeDamage(int16_t) {
    // Not built yet.
}

void Enemy::draw() const {
    // Not built yet.
}
