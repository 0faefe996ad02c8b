#pragma once

#include "core/fwd.hpp"

// What the origin talents of the sprites give, by the character's race.
namespace qingya::sprite_origins {

void born_as_spider(character& c);
void born_as_rhino(character& c);

}  // namespace qingya::sprite_origins
