// You can banish 1 other Level 7 or higher card from your hand: Special Summon this card from your
// hand. You can target 1 face-up monster you control: Special Summon 1 monster with another name
// from your Deck that has at least 2 of its Level, ATK and DEF; it cannot activate its effects this
// turn. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c1665819 {

constexpr Passcode id = 1665819;

static Query high_levels(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return c.IsLevelAbove(7); })
      .Except(call.Handler());
}

// What a Deck monster is measured against: -1 for a Level or DEF that the monster lacks.
struct Reference {
  Passcode code;
  int level, attack, defense;
};

static Reference ReferenceOf(Card c) {
  return {c.GetCode(), c.HasLevel() ? c.GetLevel() : -1, c.GetAttack(),
          c.HasDefense() ? c.GetDefense() : -1};
}

static Query matches(const Call& call, Reference ref) {
  return Own(call.tp, LOCATION_DECK)
      .Where([ref](Card c) {
        int shared = (c.GetLevel() == ref.level) + (c.GetAttack() == ref.attack) +
                     (c.GetDefense() == ref.defense);
        return !c.IsCode(ref.code) && shared >= 2;
      })
      .Where(step::Summonable(call));
}

static Query references(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup).Where([call](Card c) {
    return Duel::IsExistingMatchingCard(matches(call, ReferenceOf(c)));
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return references(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(references(call));
  step::Target(call.tp, HINTMSG_TARGET, references(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, matches(call, ReferenceOf(tc)));
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
        .SetDescription(aux::SystemString(3302))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(high_levels))
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1665819
