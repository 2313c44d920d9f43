// 1 Tuner Synchro monster + 2 or more non-Tuner Synchro monsters. Must be Synchro Summoned. Each
// card you control can be spared from destruction by battle or card effect once per turn. Once per
// turn, when your opponent activates a monster effect: you can negate it, then destroy 1 card on
// the field. You can banish this card from your Graveyard, then target 1 Level 8 or lower Stardust
// monster in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c26268488 {

constexpr Passcode id = 26268488;

static int spared(Effect, Effect, Reason r, Player) {
  return (r & (REASON_BATTLE | REASON_EFFECT)) ? 1 : 0;
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp != call.tp &&
         call.re.IsMonsterEffect() && Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  Duel::SetOperationInfo(
      CATEGORY_DESTROY,
      {.cards = Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD), .count = 1});
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateEffect(call.ev)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static bool revived(Card c) {
  return c.IsSetCard(SET_STARDUST) && c.IsMonster() && c.IsLevelBelow(8);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfType(TYPE_SYNCHRO),
                            .others = Synchro::NonTuner(material::OfType(TYPE_SYNCHRO)),
                            .min_others = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::synlimit)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetValue(spared)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DISABLE)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::SelfBanish)
      .Does(action::SummonTarget([](const Call& call) {
        return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where(revived);
      }))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_STARDUST},
          .synchro_tuner_required = 1,
          .synchro_nt_required = 2};
}

}  // namespace c26268488
