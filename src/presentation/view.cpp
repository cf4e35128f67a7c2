// The camera.
#include "presentation/view.h"

void View::init(const Map&) {
    // Not built yet.
}

void View::update(bool) {
    // Not built yet.
}
