// 1 Mecha Phantom Beast Tuner + 1 or more non-Tuner Mecha Phantom Beast monsters. If this card is
// Synchro Summoned: you can Tribute any number of Mecha Phantom Beast Tokens, up to the number of
// cards in your opponent's hand; discard that many cards from their hand at random. Other Mecha
// Phantom Beast monsters you control cannot be destroyed by battle or card effects. If this card
// you control is destroyed by your opponent: you can Set 1 Quick-Play Spell from your Deck.
#include "families/mecha_phantom_beast.h"

namespace c26949946 {

constexpr Passcode id = 26949946;

static bool is_token(Card c) { return c.IsCode(TOKEN_MECHA_PHANTOM_BEAST); }

static bool hdcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool hdcost(const Call& call) {
  int hand = Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_HAND);
  if (call.IsProbe()) return hand > 0 && Duel::CheckReleaseGroupCost(call.tp, {.filter = is_token});
  Group tributes =
      Duel::SelectReleaseGroupCost(call.tp, {.filter = is_token, .min = 1, .max = hand});
  call.e.SetLabel(static_cast<int>(tributes.size()));
  Duel::Release(tributes, REASON_COST);
  return true;
}

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_HANDES,
                         CardsFrom(call.e.GetLabel(), call.Opponent(), LOCATION_HAND));
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Group discarded = hand.RandomSelect(call.Opponent(), call.e.GetLabel());
  Duel::SendtoGrave(discarded, REASON_DISCARD | REASON_EFFECT);
}

static bool setcon(const Call& call) {
  Card c = call.Handler();
  return call.rp != call.tp && c.IsPreviousControler(call.tp);
}

static Query spells(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsQuickPlaySpell() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return !call.IsProbe() || (Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
                             Duel::IsExistingMatchingCard(spells(call)));
}

static void setop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_SET, spells(call));
  if (spell) Duel::SSet(call.tp, spell);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(
      c, {.tuner = material::OfArchetype(SET_MECHA_PHANTOM_BEAST),
          .others = Synchro::NonTuner(material::OfArchetype(SET_MECHA_PHANTOM_BEAST))});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(hdcon)
      .SetCost(hdcost)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();

  Effect shield = MonstersEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE, Side::You)
                      .SetTarget([](Effect e, Card m) {
                        return m != e.GetHandler() && mecha_phantom_beast::Is(m);
                      })
                      .SetValue(1)
                      .Register();
  shield.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_MECHA_PHANTOM_BEAST},
          .listed_series = {SET_MECHA_PHANTOM_BEAST}};
}

}  // namespace c26949946
