// Special Summon this card as an Effect Monster (Machine, EARTH, Level 4, ATK 0, DEF 2000). It
// gains 1000 ATK for each face-up CARD_SHINING_SARCOPHAGUS and monster that lists it on your field.
// Once per turn, when an opponent's monster declares an attack while you control a face-up
// CARD_SHINING_SARCOPHAGUS: you can destroy that monster. It is also still a Trap.
#include "families/trap_monsters.h"

namespace c27157727 {

constexpr Passcode id = 27157727;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_EFFECT | TYPE_MONSTER,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 0,
                                       .defense = 2000,
                                       .level = 4,
                                       .race = RACE_MACHINE,
                                       .attribute = ATTRIBUTE_EARTH,
                                       .names_player = false};

static bool sarcophagus(Card c) { return c.IsFaceup() && c.IsCode(CARD_SHINING_SARCOPHAGUS); }

static int atkval(Effect e) {
  int supporters =
      Duel::GetMatchingGroupCount(Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card s) {
        return s.IsFaceup() && (s.IsCode(CARD_SHINING_SARCOPHAGUS) ||
                                (s.IsMonster() && s.ListsCode(CARD_SHINING_SARCOPHAGUS)));
      }));
  return 1000 * supporters;
}

static bool descon(const Call& call) {
  return Duel::GetAttacker().IsControler(call.Opponent()) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(sarcophagus));
}

static bool destg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker.IsRelateToBattle();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  return true;
}

static void desop(const Call&) {
  Card attacker = Duel::GetAttacker();
  if (attacker.IsRelateToBattle()) Duel::Destroy(attacker, REASON_EFFECT);
}

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  trap_monsters::Summon(call, kForm, {}, [](Card c) {
    trap_monsters::Give(
        c, SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval));
    trap_monsters::Give(c, OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
                               .SetDescription(aux::Stringid(id, 1))
                               .SetCategory(CATEGORY_DESTROY)
                               .SetCountLimit(1)
                               .SetCondition(descon)
                               .SetTarget(destg)
                               .SetOperation(desop));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SHINING_SARCOPHAGUS}};
}

}  // namespace c27157727
