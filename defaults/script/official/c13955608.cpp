// Special Summon this card in Defense Position as an Effect Monster (Machine, EARTH, Level 4,
// ATK 0, DEF 2000). While you control the three listed cards face-up, it gains 3000 ATK. It is
// also still a Trap.
#include "families/trap_monsters.h"

namespace c13955608 {

// Target and activate both pass the same kForm to the shared trap-monster code, so the check made
// on activation and the later summon describe one and the same monster. The ATK gain is attached
// during the summon, and all_three is its condition.
constexpr Passcode id = 13955608;
constexpr Passcode kFirst = 41172955, kSecond = 86445415, kThird = 13839120;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_TRAP | TYPE_EFFECT,
                                       .attack = 0,
                                       .defense = 2000,
                                       .level = 4,
                                       .race = RACE_MACHINE,
                                       .attribute = ATTRIBUTE_EARTH,
                                       .position = POS_FACEUP_DEFENSE,
                                       .names_player = false};

static bool all_three(Effect e) {
  // The player is read from the card's present controller, so if control changes, the new
  // controller's field is searched.
  Player tp = e.GetHandler().GetControler();
  // Each code needs its own face-up match, so extra copies of one card don't help: with kFirst and
  // kSecond face-up but no kThird, the third pass returns false.
  for (Passcode code : {kFirst, kSecond, kThird}) {
    Query face_up =
        Own(tp, LOCATION_ONFIELD).Where([code](Card c) { return c.IsFaceup() && c.IsCode(code); });
    if (!Duel::IsExistingMatchingCard(face_up)) return false;
  }
  return true;
}

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  trap_monsters::Summon(call, kForm, {}, [](Card c) {
    // The gain is a flat 3000 while the condition holds, not 1000 for each listed card.
    trap_monsters::Give(c, SingleEffect(c, EFFECT_UPDATE_ATTACK)
                               .WhileIn(LOCATION_MZONE)
                               .SetCondition(all_three)
                               .SetValue(3000));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFirst, kSecond, kThird}};
}

}  // namespace c13955608
