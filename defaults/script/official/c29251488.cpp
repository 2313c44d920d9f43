// Pendulum Effect: if this card was activated this turn: you can add 1 non-Pendulum Nouvelles card
// from your Deck to your hand. If your opponent Special Summons a monster: you can Special Summon
// this card from your Pendulum Zone. You can only use each of these effects of this card's name
// once per turn. Monster Effect: if this card is Tributed and goes to the Extra Deck: you can place
// it in your Pendulum Zone. Once per turn (Quick Effect): you can target 1 face-up Effect Monster
// on the field; its Level rises by 1 to 3. Once per turn, if your opponent Special Summons a
// monster: you can banish 1 Recipe Ritual Spell from your hand, Deck or Graveyard; this effect
// becomes that Spell's effect. You can only use 1 of these last two effects per Chain.
#include "families/nouvelles.h"

namespace c29251488 {

constexpr Passcode id = 29251488;

static bool thcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool by_opponent_controlled(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsControler(tp.Opponent()); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SpecialSummon(c, call.tp, {.ignore_conditions = true});
  }
}

static bool pentg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsLocation(LOCATION_EXTRA) && Duel::CheckPendulumZones(call.tp);
  }
  return true;
}

static void penop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::MoveToField(c, call.tp, {.location = LOCATION_PZONE, .position = POS_FACEUP});
  }
}

static bool lvtg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.HasLevel();
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE,
                         {.cards = target, .count = 1, .player = call.tp, .param = 1});
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int levels = Duel::AnnounceLevel(call.tp, 1, 3);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, levels, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool summoned_by_opponent(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsSummonPlayer(tp.Opponent()); });
}

static constexpr Card::ActivationCheck kCheck = {.ignore_condition = true, .ignore_cost = true};

static bool usable(Card c) {
  return c.IsRitualSpell() && c.IsSetCard(SET_RECIPE) && c.IsAbleToRemoveAsCost() &&
         c.CheckActivateEffect(kCheck);
}

static Query spells(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where(usable);
}

static bool applycost(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(spells(call));
}

// The banished Spell's activation is kept as the label object; its own labels go with it.
static bool applytg(const Call& call) {
  if (call.chkc) {
    Effect copied = call.e.GetLabelObject<Effect>();
    return copied && copied.GetTarget() && static_cast<bool>(copied.GetTarget()(call));
  }
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells(call));
  call.e.ClearLabelObject();
  Card spell = step::SelectOne(call.tp, HINTMSG_REMOVE, spells(call));
  Duel::Remove(spell, POS_FACEUP, REASON_COST);
  if (std::optional<Call> activation = spell.CheckActivateEffect(kCheck)) {
    Effect copied = activation->e;
    step::RunWithLabelsOf(call, copied, copied.GetTarget());
    call.e.SetLabelObject(copied);
  }
  Duel::ClearOperationInfo();
  return true;
}

static void applyop(const Call& call) {
  Effect copied = call.e.GetLabelObject<Effect>();
  if (copied) step::RunWithLabelsOf(call, copied, copied.GetOperation());
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, /*with_activation=*/false);
  Pendulum::AddRecordedActivation(c, id, RESETS_STANDARD_PHASE_END);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return nouvelles::Is(t) && !t.IsType(TYPE_PENDULUM); }),
          action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(by_opponent_controlled)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 4))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(summoned_by_opponent)
      .SetCost(Cost::AND({applycost, Cost::HardOncePerChain(id)}))
      .SetTarget(applytg)
      .SetOperation(applyop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOUVELLES, SET_RECIPE}};
}

}  // namespace c29251488
