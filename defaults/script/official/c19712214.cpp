// When an attack is declared: negate the attack, and if you do, Special Summon 1 67712104 from your
// Extra Deck or Graveyard. You can activate only 1 card of this name per turn. You can banish this
// card from your Graveyard, then target 1 Marincess Link monster you control with a Link Rating of
// 2 or more; this turn it can attack as many times as its Link Rating, and inflicts no battle
// damage to your opponent.
#include "families/marincess.h"

namespace c19712214 {

constexpr Passcode id = 19712214;
constexpr Passcode kSummoned = 67712104;

static Location places(Player tp) {
  return LOCATION_EXTRA |
         (Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 ? LOCATION_GRAVE : LOCATION_NONE);
}

static Query summoned(const Call& call) {
  Player tp = call.tp;
  return Own(tp, places(tp)).Where([tp, summonable = step::Summonable(call)](Card c) {
    return c.IsCode(kSummoned) && summonable(c) &&
           (!c.IsLocation(LOCATION_EXTRA) || Duel::GetLocationCountFromEx(tp, {}, c) > 0);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_EXTRA | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  Query monsters = summoned(call);
  if (!Duel::NegateAttack()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, monsters));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool atkcon() { return Duel::IsAbleToEnterBP() || Duel::IsBattlePhase(); }

static Query links(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && marincess::IsLink(c) && c.IsLinkAbove(2);
  });
}

static bool atktg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, links(call.tp));
  step::Target(call.tp, HINTMSG_FACEUP, links(call.tp));
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.GetLink() <= 0) return;
  int rating = tc.GetLink();
  SingleEffect(tc, EFFECT_EXTRA_ATTACK)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(rating - 1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  SingleEffect(tc, EFFECT_NO_BATTLE_DAMAGE).SetReset(RESETS_STANDARD_PHASE_END).Register();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(atkcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSummoned},
          .listed_series = {SET_MARINCESS}};
}

}  // namespace c19712214
