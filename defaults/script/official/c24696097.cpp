// 1 Synchro Tuner + 1 named Dragon. Each once per turn. Excavate the top 5 cards of your Deck and
// shuffle them back; this turn this card attacks as often as there were Tuners. Negate an effect
// that would destroy cards on the field, and destroy its card. When an opponent's monster declares
// an attack: target it; banish this card and negate the attack. In that turn's End Phase: Special
// Summon this card so banished.
#include "card_script.h"

namespace c24696097 {

constexpr Passcode id = 24696097;

static bool excon(const Call& call) {
  return Duel::IsAbleToEnterBP() && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 5;
}

static bool is_tuner(Card c) { return c.IsType(TYPE_TUNER); }

static void exop(const Call& call) {
  Duel::ConfirmDecktop(call.tp, 5);
  int tuners = Duel::GetDecktopGroup(call.tp, 5).FilterCount(is_tuner);
  Duel::ShuffleDeck(call.tp);
  // Turned face-down before it resolves, it would keep its number of attacks once flipped: it
  // changes nothing.
  Card c = step::FaceupSelf(call);
  if (!c) return;
  if (tuners > 1) {
    step::Give(c, c, EFFECT_EXTRA_ATTACK, tuners - 1, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  } else if (tuners == 0) {
    step::Give(c, c, EFFECT_CANNOT_ATTACK, {}, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool negcon(const Call& call) {
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !Duel::IsChainNegatable(call.ev))
    return false;
  // A card whose activation is negated does not count as being on the field.
  if (call.re.IsHasCategory(CATEGORY_NEGATE) &&
      Duel::GetChainInfo(call.ev - 1).triggering_effect.IsHasType(EFFECT_TYPE_ACTIVATE))
    return false;
  // However the declared number is taken from the declared cards, one on the field is among them.
  auto doomed = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  return doomed && !doomed->cards.empty() &&
         doomed->count + doomed->cards.FilterCount(&Card::IsOnField) - doomed->cards.size() > 0;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  Card activated = call.re.GetHandler();
  if (activated.IsRelateToEffect(call.re) && activated.IsDestructable()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateEffect(call.ev) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static bool rmcon(const Call& call) { return aux::OpponentAttacks(call); }

static bool rmtg(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker();
  // Only while it is still in the battle: one that has moved on since is another card, though the
  // battle still names it.
  if (call.chkc) return call.chkc == attacker && attacker.IsRelateToBattle();
  if (call.IsProbe()) {
    return c.IsAbleToRemove() && attacker.IsRelateToBattle() &&
           attacker.IsCanBeEffectTarget(call.e) && !c.IsStatus(STATUS_CHAINING);
  }
  Duel::SetTargetCard(attacker);
  return step::DeclareSelf(call, CATEGORY_REMOVE, PLAYER_0);
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Remove(c, POS_FACEUP, REASON_EFFECT) == 0) return;
  Duel::NegateAttack();
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().HasFlagEffect(id) && step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void mark_multiple_tuners(Effect, Card c) {
  if (!c.GetMaterial().IsExists(is_tuner, 2)) return;
  step::Give(c, c, EFFECT_MULTIPLE_TUNERS, {}, RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD,
             EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfType(TYPE_SYNCHRO),
                            .others = material::Named(CARD_STARDUST_DRAGON),
                            .max_others = 1});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(excon)
      .SetOperation(exop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  ForcedTrigger(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(mark_multiple_tuners).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_STARDUST_DRAGON},
          .material = {CARD_STARDUST_DRAGON},
          .synchro_tuner_required = 1,
          .synchro_nt_required = 1};
}

}  // namespace c24696097
