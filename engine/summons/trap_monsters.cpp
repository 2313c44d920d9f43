/*
 * Gives a card a monster form for a summon, and takes Trap Monsters back to the Spell & Trap Zones
 * when an effect negates them. AddMonsterAttribute attaches a type-changing effect and lists the
 * card in summons.forms; once the card has moved, AddMonsterAttributeComplete takes it off that
 * list and either adds resets to the effect or ends the form. ReturnNegatedTrapMonsters goes over
 * the field and hands the affected cards to ReturnTrapMonster.
 */
#include "trap_monsters.h"

#include "choices.h"
#include "game.h"
#include "log.h"
#include "piles.h"
#include "placing.h"
#include "zones.h"

namespace engine {
namespace {

// The form is given before the summon, so that move must not end it.
constexpr ResetFlags kFormEnds = RESET_EVENT | RESET_TOHAND | RESET_TODECK | RESET_TOGRAVE |
                                 RESET_REMOVE | RESET_TEMP_REMOVE | RESET_OVERLAY;

// A zero leaves the printed value as it was, so this cannot lower a value to 0.
void AdoptStatistics(PrintedData& printed, const MonsterData& monster) {
  if (monster.attribute) printed.attribute = monster.attribute;
  if (monster.race) printed.race = monster.race;
  if (monster.level) printed.level = monster.level;
  if (monster.attack) printed.attack = monster.attack;
  if (monster.defense) printed.defense = monster.defense;
}

void EndForm(Card card) {
  if (!card->monster_form) return;
  NoteWriteTo(card);
  // The field is emptied before Reset runs, so nothing that Reset sets off finds the old form
  // there.
  std::exchange(card->monster_form, {}).Reset();
}

}  // namespace

bool HoldsSpellZone(Card card) {
  return !game().Has(DUEL_TRAP_MONSTERS_NOT_USE_ZONE) && (card->printed.type & TYPE_TRAP) &&
         card.IsType(TYPE_TRAPMONSTER);
}

void ReturnTrapMonster(Card card, Position position) {
  Player player = card->place.controler;
  Zones free = FreeZones(player, LOCATION_SZONE, card, {.user = player}, card);
  if (!free) {
    Acting rule({}, PLAYER_NONE);
    Duel::SendtoGrave(card, REASON_RULE);
    return;
  }
  // The zone that the card last held comes first if it is free, but only where Trap Monsters keep
  // such a zone; otherwise the player picks.
  Zones own = free & ZoneBit(LOCATION_SZONE, card->last_spell_zone);
  bool held = own && !game().Has(DUEL_TRAP_MONSTERS_NOT_USE_ZONE);
  int sequence = SequenceOf(held ? own : AskZone(player, card, free));
  Log(card, " goes back to the Spell & Trap Zone");
  PlaceOnField(card, {player, LOCATION_SZONE, sequence, position}, player);
}

bool ReturnNegatedTrapMonsters() {
  if (game().index[EFFECT_DISABLE_TRAPMONSTER].empty()) return false;
  bool changed = false;
  for (Card card : FieldCards()) {
    if (card->place.location != LOCATION_MZONE || !card.IsType(TYPE_TRAPMONSTER)) continue;
    if (!FirstEffectOn(card, EFFECT_DISABLE_TRAPMONSTER)) continue;
    ReturnTrapMonster(card, POS_FACEUP);
    changed = true;
  }
  if (changed) FlushEvents();
  return changed;
}

}  // namespace engine

using namespace engine;

void Card::AddMonsterAttribute(CardType type, const MonsterData& monster) const {
  RequireMayAct("AddMonsterAttribute");
  EndForm(*this);
  NoteWriteTo(*this);
  AdoptStatistics((*this)->printed, monster);
  type |= TYPE_MONSTER;
  // A Trap keeps its printed type bits beside the monster ones, and TYPE_TRAPMONSTER is what the
  // return to the row looks for.
  if (type & TYPE_TRAP) type |= TYPE_TRAPMONSTER | (*this)->printed.type;
  (*this)->monster_form = Effect::CreateEffect(*this)
                              .SetType(EFFECT_TYPE_SINGLE)
                              .SetCode(EFFECT_CHANGE_TYPE)
                              .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE |
                                           EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
                              .SetValue(type)
                              .SetReset(kFormEnds);
  Attach((*this)->monster_form, *this);
  game().summons.forms.push_back(*this);
}

void Card::AddMonsterAttributeComplete() const {
  std::erase(game().summons.forms, *this);
  if ((*this)->place.location != LOCATION_MZONE) return EndForm(*this);
  if (Effect form = (*this)->monster_form) {
    NoteChangeOf(form);
    // The card has arrived, so from now on leaving the zone ends the form. Had these resets been
    // there from the start, the summoning move would have ended it.
    form->reset |= RESET_LEAVE | RESET_MSCHANGE;
  }
}
