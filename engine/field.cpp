// What the rules about the field share.
#include "adjust.h"

#include "game.h"

namespace engine {

void NoteMonsterArrival(Card card, const Place& from) {
  card->home_controler = PLAYER_NONE;
  card->last_spell_zone = from.location == LOCATION_SZONE ? from.sequence : 0;
}

}  // namespace engine
