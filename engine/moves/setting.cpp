// Setting Spells and Traps.
#include "locks.h"
#include "log.h"
#include "placing.h"
#include "positions.h"
#include "zones.h"

namespace engine {
namespace {

// Sets cards one at a time: SetOne checks MaySet, then turns a card face-down where it lies or
// brings it to a zone, and SSet announces all that were Set with a single EVENT_SSET. A card that
// cannot be Set is left out of the result and does not stop the others. IsSSetable asks the same
// MaySet beforehand, but it only looks for a free zone and picks none.
bool MaySet(Player player, Card card) {
  if (card->forbidden) return false;
  bool spell_or_trap = card->printed.type & (TYPE_SPELL | TYPE_TRAP);
  if (!spell_or_trap && !FirstEffectOn(card, EFFECT_MONSTER_SSET)) return false;
  if (card->place.location == LOCATION_SZONE && card.IsFacedown()) return false;
  return !IsLocked(EFFECT_CANNOT_SSET, card, player);
}

bool LiesInSpellZoneOf(Card card, Player player) {
  return card->place.location == LOCATION_SZONE && card->place.controler == player;
}

void TreatAs(Card card, CardType type) {
  Attach(Effect::CreateEffect(card)
             .SetType(EFFECT_TYPE_SINGLE)
             .SetCode(EFFECT_CHANGE_TYPE)
             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_SET_AVAILABLE |
                          EFFECT_FLAG_IGNORE_IMMUNE)
             .SetValue(type)
             .SetReset(RESET_EVENT | RESETS_STANDARD),
         card);
}

bool SetOne(Card card, Player setter, Player player) {
  if (!MaySet(setter, card) || (card.IsOnField() && ResistsActor(card))) return false;
  Effect as_spell = FirstEffectOn(card, EFFECT_MONSTER_SSET);
  CardType type = as_spell ? ValueOf(as_spell, card).As<CardType>() : TYPE_NONE;
  // MaySet has turned down face-down cards, so a card that lies here is face-up. It keeps its zone
  // and needs no free one.
  if (LiesInSpellZoneOf(card, player)) {
    card.CancelToGrave();
    TurnFaceDown(card);
  } else {
    auto place = MakeRoom(card, setter, player, ZoneKindFor(card, LOCATION_SZONE), ZONES_ALL);
    if (!place) return false;
    // Only a face-up card from the other player's row gets here.
    if (card->place.location == LOCATION_SZONE) TurnFaceDown(card);
    place->position = POS_FACEDOWN;
    PlaceOnField(card, *place, setter);
  }
  // The type comes last, because RESETS_STANDARD would let the Set itself wipe out a type given
  // before it.
  if (type) TreatAs(card, type);
  Log(setter, " Sets ", card);
  return true;
}

}  // namespace
}  // namespace engine

using namespace engine;

int Duel::SSet(Player player, const Group& cards, Player to, bool confirm) {
  RequireMayAct("SSet");
  Cards set;
  for (Card card : cards.Clone()) {
    if (SetOne(card, player, to.IsReal() ? to : player)) set.push_back(card);
  }
  Effect effect = game().actor.effect;
  if (!set.empty()) {
    if (effect && confirm) ConfirmCards(player.Opponent(), Group(set));
    Acting setter(effect, player);
    RaiseAboutActor(set, EVENT_SSET);
    FlushEvents();
  }
  return SetOperated(set);
}

bool Card::IsSSetable() const { return IsSSetable(false); }

// Reads the place directly, so the question is not noted as a read of the controller.
bool Card::IsSSetable(bool ignore_zone, Player player) const {
  if (!player.IsReal()) player = ActingPlayerOr((*this)->place.controler);
  if (!MaySet(player, *this)) return false;
  return ignore_zone || ((*this)->printed.type & TYPE_FIELD) || LiesInSpellZoneOf(*this, player) ||
         FreeZones(player, LOCATION_SZONE, *this, {.user = player});
}
