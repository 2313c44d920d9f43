// Traps that are summoned as monsters.
#include "log.h"
#include "zones.h"

namespace engine {
namespace {

// The form is given before the summon, so that move must not end it.
constexpr ResetFlags kFormEnds = RESET_EVENT | RESET_TOHAND | RESET_TODECK | RESET_TOGRAVE |
                                 RESET_REMOVE | RESET_TEMP_REMOVE | RESET_OVERLAY;

// Only nonzero values replace printed ones; a field left at 0 changes nothing.
void AdoptStatistics(PrintedData& printed, const MonsterData& monster) {
  if (monster.attribute) printed.attribute = monster.attribute;
  if (monster.race) printed.race = monster.race;
  if (monster.level) printed.level = monster.level;
  if (monster.attack) printed.attack = monster.attack;
  if (monster.defense) printed.defense = monster.defense;
}

void EndForm(Card card) {
  // The card lets go of its form before the effect is reset, and a card without a form is left
  // alone, so calling this twice does no harm.
  if (Effect form = std::exchange(card->monster_form, {})) form.Reset();
}

bool HasLapsed(Card card) {
  Effect form = card->monster_form;
  // Only forms that make a Trap Monster can lapse; a form whose value lacks TYPE_TRAPMONSTER stays
  // whatever happens to the card.
  if (!form || form->deleted || !(ValueOf(form, card).As<CardType>() & TYPE_TRAPMONSTER)) {
    return false;
  }
  return card.IsFacedown() || FirstEffectOn(card, EFFECT_DISABLE_TRAPMONSTER);
}

void ReturnToRow(Card card) {
  Player player = card->place.controler;
  // The position is read first, because it decides both how the card lies in its new zone and
  // which status it gets.
  Position position = card.IsFacedown() ? POS_FACEDOWN : POS_FACEUP;
  EndForm(card);
  int sequence = ChooseZone(player, player, LOCATION_SZONE, card);
  // A negative sequence means that no zone was found, and the rules send the card to the
  // Graveyard.
  if (sequence < 0) {
    Acting rules({}, PLAYER_NONE);
    Duel::SendtoGrave(card, REASON_RULE);
    return;
  }
  Log(card, " stops being a monster");
  // The move is put down to the rules, with no player or effect behind it, replacing whatever
  // cause the card had before.
  card->cause = {REASON_RULE, PLAYER_NONE, {}, {}};
  Relocate(card, {player, LOCATION_SZONE, sequence, position});
  // Face-up, the card's effects apply at once; face-down, it counts as Set this turn.
  card->status |= position == POS_FACEUP ? STATUS_EFFECT_ENABLED : STATUS_SET_TURN;
  FlushEvents();
}

}  // namespace

bool ReturnTrapMonsters() {
  // Each form is an EFFECT_CHANGE_TYPE, so when none is registered there is nothing to look for.
  if (game().index[EFFECT_CHANGE_TYPE].empty()) return false;
  bool any = false;
  for (Player player : BOTH_PLAYERS) {
    for (Card card : game().players[player].monsters) {
      if (!card || !HasLapsed(card)) continue;
      ReturnToRow(card);
      any = true;
    }
  }
  return any;
}

}  // namespace engine

using namespace engine;

void Card::AddMonsterAttribute(CardType type, const MonsterData& monster) const {
  RequireMayAct("AddMonsterAttribute");
  EndForm(*this);
  AdoptStatistics((*this)->printed, monster);
  type |= TYPE_MONSTER;
  // With TYPE_TRAP given, the printed type bits stay and TYPE_TRAPMONSTER joins them; without it,
  // the card becomes a monster that HasLapsed ignores.
  if (type & TYPE_TRAP) type |= TYPE_TRAPMONSTER | (*this)->printed.type;
  (*this)->monster_form = Effect::CreateEffect(*this)
                              .SetType(EFFECT_TYPE_SINGLE)
                              .SetCode(EFFECT_CHANGE_TYPE)
                              .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE |
                                           EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
                              .SetValue(type)
                              .SetReset(kFormEnds);
  Attach((*this)->monster_form, *this);
}

void Card::AddMonsterAttributeComplete() const {
  // A card that did not reach a Monster Zone loses its form. For one that did, leaving the zone
  // now ends it, which the summoning move itself must not do.
  if ((*this)->place.location != LOCATION_MZONE) return EndForm(*this);
  if (Effect form = (*this)->monster_form) form->reset |= RESET_LEAVE | RESET_MSCHANGE;
}
