// 2 Gouki monsters. Once per turn, when a monster effect is activated in a zone this card points
// to: you can negate the activation and destroy that card, then you can Special Summon 1 Gouki
// monster of another name from your Graveyard.
#include "families/gouki.h"

namespace c10552026 {

// Registers a two-material Link monster with one quick effect that answers a chain link. negcon
// decides whether the link qualifies, negtg declares the possible outcomes, and negop carries them
// out, each reading the link afresh from the call. The monster to revive is picked only in negop,
// so nothing is stored between the steps.
constexpr Passcode id = 10552026;

static bool negcon(const Call& call) {
  // The effect may be used in the Damage Step, so a handler already marked as destroyed by battle
  // is ruled out here.
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !call.re.IsMonsterEffect()) return false;
  // Location, controller and sequence come from the chain record, not from the card, which may
  // have moved since activating.
  LinkInfo link = Duel::GetChainInfo(call.ev);
  if ((link.triggering.location & LOCATION_MZONE) == 0) return false;
  return gouki::PointsTo(call.Handler(), call.tp, link.triggering.controler,
                         link.triggering.sequence) &&
         Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  Card rc = call.re.GetHandler();
  // Negation is declared regardless; destruction only if the card can be destroyed and is still
  // tied to its effect.
  if (rc.IsDestructable() && rc.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.eg, .count = 1});
  }
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void negop(const Call& call) {
  // Order matters: the short-circuit stops at the first failure, so the revival needs both a
  // successful negation and at least one card destroyed.
  if (!Duel::NegateActivation(call.ev) || !call.re.GetHandler().IsRelateToEffect(call.re) ||
      Duel::Destroy(call.eg, REASON_EFFECT) == 0) {
    return;
  }
  if (!step::HasRoom(call.tp)) return;
  Query revived = step::GraveGuarded(
      call, Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
        return gouki::IsMonster(c) && !c.IsCode(id) && summonable(c);
      }));
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_SPSUMMON, revived);
  if (card) Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_GOUKI), .min = 2, .max = 2});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c10552026
