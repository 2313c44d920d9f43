// Cannot be Normal Summoned or Set, and can be Special Summoned only by the effect of a Drytron
// card. You can Tribute 1 other Drytron or Ritual monster from your hand or field: Special Summon
// this card from your hand or Graveyard in Defense Position, then you can reveal 1 Ritual Monster
// or Ritual Spell in your hand and draw 1 card. You cannot Special Summon monsters that can be
// Normal Summoned the turn you use this effect. Once per turn by name.
#include "card_script.h"
#include "families/drytron.h"

namespace c22420202 {

constexpr Passcode id = 22420202;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool by_drytron(Effect, Effect summoning) {
  return summoning && summoning.IsHasType(EFFECT_TYPE_ACTIONS) &&
         drytron::IsDrytron(summoning.GetHandler());
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanBeSpecialSummoned(call.e, call.tp, kInDefense);
  step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(c));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, kInDefense)) return;
  Query rituals = Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsType(TYPE_RITUAL) && (c.IsMonster() || c.IsSpell()) && !c.IsPublic();
  });
  if (!Duel::IsExistingMatchingCard(rituals) || !Duel::IsPlayerCanDraw(call.tp, 1)) return;
  if (!step::AskFollowUp(call.tp, aux::Stringid(id, 2))) return;
  Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, rituals);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(by_drytron)
      .Register();

  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetCost(Drytron::TributeCost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON,
                                 [](Card m) { return !m.IsSummonableCard(); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRYTRON}};
}

}  // namespace c22420202
