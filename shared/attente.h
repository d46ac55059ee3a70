#pragma once

namespace cadre {
// Waits zdelai seconds while the event loop keeps running (repaints,
// clicks, keys are processed). attente(0) returns at once.
void attente(double zdelai);
}
