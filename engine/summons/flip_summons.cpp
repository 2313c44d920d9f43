// Flip Summons.
#include "log.h"
#include "positions.h"
#include "summon_stages.h"

namespace engine {
namespace {

// The player is read from the first monster's summon_player, so FlipSummon has to write that field
// before it hands this function to Attempt.
void CountFlipSummon(const Cards& monsters) {
  CountActivity(monsters.front()->summon_player, ACTIVITY_FLIPSUMMON, monsters);
}

}  // namespace

bool CanFlipSummon(Player player, Card card) {
  if (!card.IsLocation(LOCATION_MZONE) || card->place.controler != player || !card.IsFacedown())
    return false;
  if (card->forbidden || !card.CheckUniqueOnField(player)) return false;
  return !IsSummonLocked(EFFECT_CANNOT_FLIP_SUMMON,
                         {card, player, player, SUMMON_TYPE_NONE, POS_FACEUP_ATTACK});
}

void FlipSummon(Player player, Card card) {
  TurnFaceUp(card, POS_FACEUP_ATTACK);
  NoteWriteTo(card);
  card->summon_player = player;
  card->status |= STATUS_FLIP_SUMMON_TURN;
  Log(player, " Flip Summons ", card);
  // An empty result ends the Flip Summon here: the card has been turned face-up, but EVENT_FLIP,
  // EVENT_CHANGE_POS and the success event are not raised for it.
  if (Attempt({card}, player, EVENT_FLIP_SUMMON, {}, CountFlipSummon).empty()) return;
  for (EventCode code : {EVENT_FLIP, EVENT_CHANGE_POS}) {
    RaiseOnAll({.code = code, .eg = card, .ep = player, .rp = player});
  }
  Succeed({card}, player, EVENT_FLIP_SUMMON_SUCCESS, {});
}

}  // namespace engine
