// You can Special Summon a card of this name only once per turn. You can reveal 1 other Yubel
// monster in your hand; Special Summon this card to your opponent's field, then you can Special
// Summon the revealed monster. At the start of the Damage Step... before damage calculation, if
// this card battles a Yubel monster: this card's controller's opponent gains 3000 LP (once per
// turn). If you Special Summon the monster named Yubel while this card is in your Graveyard: you
// can Special Summon this card to your opponent's field.
#include "card_script.h"

namespace c26913989 {

constexpr Passcode id = 26913989;

static bool is_yubel_monster(Card c) { return c.IsMonster() && c.IsSetCard(SET_YUBEL); }

static Query revealed(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where(is_yubel_monster);
}

static void mark_revealed(const Call&, const Group& cards) { Duel::SetTargetCard(cards); }

static SummonOptions to_opponent(const Call& call) { return {.to = call.Opponent()}; }

static bool can_gift(const Call& call) {
  return Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) > 0 &&
         call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, to_opponent(call));
}

static bool gifttg(const Call& call) {
  if (call.IsProbe()) return can_gift(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static bool gift(const Call& call) {
  return step::RelatedSelf(call) &&
         Duel::SpecialSummon(call.Handler(), call.tp, to_opponent(call)) > 0;
}

static void giftop(const Call& call) {
  if (!gift(call)) return;
  Card shown = step::RelatedTarget(call);
  if (!shown || !step::HasRoom(call.tp) || !shown.IsCanBeSpecialSummoned(call.e, call.tp)) {
    return;
  }
  if (!step::AskFollowUp(call.tp, aux::Stringid(id, 3))) return;
  Duel::SpecialSummon(shown, call.tp);
}

static bool battles_yubel(const Call& call) {
  Card other = call.Handler().GetBattleTarget();
  return other && other.IsSetCard(SET_YUBEL);
}

// The player who gains is the opponent of the one who controlled this card as the trigger began;
// taken meanwhile, the card does not carry the gain over to the other.
static bool rectg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.Opponent(), 3000));
  return true;
}

static void recop(const Call& call) { Duel::Recover(call.Opponent(), 3000, REASON_EFFECT); }

static bool returncon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_YUBEL) && c.IsSummonPlayer(tp);
  });
}

static bool returntg(const Call& call) {
  if (call.IsProbe()) return can_gift(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void returnop(const Call& call) { gift(call); }

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::Reveal(revealed, {.then = mark_revealed, .shuffle = true}))
      .SetTarget(gifttg)
      .SetOperation(giftop)
      .Register();

  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RECOVER)
      .SetCountLimit(1)
      .SetCondition(battles_yubel)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition(returncon)
      .SetTarget(returntg)
      .SetOperation(returnop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_YUBEL},
          .listed_series = {SET_YUBEL}};
}

}  // namespace c26913989
