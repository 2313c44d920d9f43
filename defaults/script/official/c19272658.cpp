// When a monster your opponent controls is destroyed by battle, or is sent from the Monster Zone to
// the Graveyard: target 1 face-up Xyz Monster you control; attach 1 monster from your opponent's
// Graveyard to it as material. You can banish this card from your Graveyard, then target 1 monster
// on the field that was Special Summoned from the Extra Deck; change its battle position.
#include "card_script.h"

namespace c19272658 {

constexpr Passcode id = 19272658;

// The opponent's monsters are kept as they leave the Monster Zone: one that has moved on since
// (banished from the Graveyard by an earlier link's cost, say) still counts as it left.
static bool left_their_zone(Card c, Player tp) {
  return c.IsPreviousControler(tp.Opponent()) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static bool xyzfilter(Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); }

static Query materials(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsAbleToChangeControler();
  });
}

static bool target(const Call& call) {
  Query xyz = Own(call.tp, LOCATION_MZONE).Where(xyzfilter);
  if (call.chkc) return xyz.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(xyz) && Duel::IsExistingMatchingCard(materials(call));
  }
  step::Target(call.tp, HINTMSG_TARGET, xyz);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsType(TYPE_XYZ) || tc.IsImmuneToEffect(call.e)) return;
  Card material = step::SelectOne(call.tp, HINTMSG_XMATERIAL, materials(call));
  if (material) Duel::Overlay(tc, material);
}

static bool posfilter(Card c) {
  return c.IsCanChangePosition() && c.IsSummonLocation(LOCATION_EXTRA);
}

static bool postg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(posfilter);
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::ChangeBattlePosition(tc);
}

static void initial_effect(Card c) {
  Effect feed = Activation(c, EVENT_BATTLE_DESTROYED)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_LEAVE_GRAVE)
                    .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(activate)
                    .Register();
  Effect feed_on_sending = feed.Clone().SetCode(EVENT_TO_GRAVE).Register();
  for (Effect answer : {feed, feed_on_sending}) step::KeepEventCardsFor(answer, left_their_zone);

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfBanish)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19272658
