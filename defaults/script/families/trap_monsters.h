// What the Traps share that Special Summon themselves as monsters.
#pragma once

#include "card_script.h"

namespace trap_monsters {

// Summoned by its own activation, so that the card knows it later.
inline constexpr SummonType kByItself = SUMMON_TYPE_SPECIAL + 1;

// The monster that the Trap becomes.
struct Form {
  Passcode code;
  CardType tested;  // the types that the summon is asked permission for
  CardType given;   // those that the card takes on
  int attack, defense, level;
  Race race;
  Attribute attribute;
  Position position = POS_FACEUP;
  bool by_itself = false;    // summoned as kByItself
  bool full_check = false;   // the permission also names the position, field and summon type
  bool names_player = true;  // the declaration names the activating player, or else player 0
  Archetype setcode = {};    // the archetype that the summon is asked permission for
};

inline MonsterData Data(const Form& form, CardType type) {
  return {.code = form.code,
          .setcode = form.setcode,
          .type = type,
          .attack = form.attack,
          .defense = form.defense,
          .level = form.level,
          .race = form.race,
          .attribute = form.attribute};
}

inline bool Permitted(Player tp, const Form& form) {
  MonsterData data = Data(form, form.tested);
  if (!form.full_check) return Duel::IsPlayerCanSpecialSummonMonster(tp, data);
  return Duel::IsPlayerCanSpecialSummonMonster(
      tp, data, {.type = kByItself, .to = tp, .position = POS_FACEUP});
}

// A free Main Monster Zone, and the summon is permitted.
inline bool CanSummon(Player tp, const Form& form) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 && Permitted(tp, form);
}

// The whole target function of the activation: the probe, or the declaration.
inline bool Target(const Call& call, const Form& form) {
  if (call.IsProbe()) return CanSummon(call.tp, form);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         TheCards(call.Handler(), form.names_player ? call.tp : PLAYER_0));
  return true;
}

// What the card gains as this monster: before or after it takes on its form.
using Grant = std::function<void(Card)>;

// Summons the card from the Spell & Trap Zone if it is still related, has room and is still
// permitted. Gives back whether it arrived.
inline bool Summon(const Call& call, const Form& form, const Grant& before = {},
                   const Grant& after = {}) {
  Card c = step::RelatedSelf(call);
  if (!c || !CanSummon(call.tp, form)) return false;
  c.AddMonsterAttribute(form.given, Data(form, form.given));
  if (!Duel::SpecialSummonStep(c, call.tp,
                               {.type = form.by_itself ? kByItself : SUMMON_TYPE_NONE,
                                .to = call.tp,
                                .ignore_conditions = true,
                                .position = form.position})) {
    c.AddMonsterAttributeComplete();
    Duel::SpecialSummonComplete();
    return false;
  }
  if (before) before(c);
  c.AddMonsterAttributeComplete();
  if (after) after(c);
  Duel::SpecialSummonComplete();
  return true;
}

// A granted effect: it ends when the card leaves the field or is turned face-down.
inline void Give(Card c, Effect e) {
  e.SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(e, true);
}

}  // namespace trap_monsters
