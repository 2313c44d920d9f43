// Toss a coin and Special Summon this card from your hand: to your field on heads, to your
// opponent's field on tails. If this card is Special Summoned this way: its controller draws 2
// cards. You can only use the first effect once per turn.
#include "card_script.h"

namespace c26259179 {

constexpr Passcode id = 26259179;

static SummonOptions onto(Player field) {
  return {.type = kOwnEffectSummon, .to = field, .position = POS_FACEUP};
}

static bool can_land(const Call& call, Player field) {
  return Duel::GetLocationCount(field, LOCATION_MZONE, {.user = call.tp}) > 0 &&
         call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, onto(field));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return can_land(call, call.tp) || can_land(call, call.Opponent());
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  bool heads = Duel::TossCoin(call.tp, 1).at(0) == COIN_HEADS;
  Duel::SpecialSummon(c, call.tp, onto(heads ? call.tp : call.Opponent()));
}

static bool drawcon(const Call& call) { return call.Handler().GetSummonType() == kOwnEffectSummon; }

static bool drawtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCondition(drawcon)
      .SetTarget(drawtg)
      .SetOperation([](const Call&) { step::DrawTargetPlayer(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c26259179
