// Reveal 1 Ritual Monster in your hand: add 1 Ritual Monster with the same Level but another name
// from your Deck to your hand. You can banish this card from your Graveyard and send 1 Ritual Spell
// from your hand to the Graveyard: this effect becomes that Ritual Spell's activation. You can only
// use each effect of this card's name once per turn.
#include "card_script.h"

namespace c20417688 {

constexpr Passcode id = 20417688;

static Query alike(Player tp, Card key) {
  int level = key.GetLevel();
  Passcode code = key.GetCode();
  return Own(tp, LOCATION_DECK).Where([level, code](Card c) {
    return c.IsRitualMonster() && c.IsAbleToHand() && c.IsLevel(level) && !c.IsCode(code);
  });
}

static Query keys(Player tp) {
  return Own(tp, LOCATION_HAND).Where([tp](Card c) {
    return !c.IsPublic() && c.IsRitualMonster() && Duel::IsExistingMatchingCard(alike(tp, c));
  });
}

// Marks that this activation's own cost ran, which the target step needs.
static bool thcost(const Call& call) {
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(keys(call.tp));
  Card key = step::SelectOne(call.tp, HINTMSG_CONFIRM, keys(call.tp));
  Duel::ConfirmCards(call.Opponent(), key);
  Duel::ShuffleHand(call.tp);
  Duel::SetTargetCard(key);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    bool paid = call.e.GetLabel() != 0;
    call.e.SetLabel(0);
    return paid;
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card key = step::RelatedTarget(call);
  if (!key) return;
  step::AddToHand(call.tp, alike(call.tp, key));
}

// Kept on the link, because the copied effect may use this effect's labels for itself.
struct Copied {
  std::optional<Call> activation;
};

static constexpr Card::ActivationCheck kCheck = {.ignore_condition = true, .ignore_cost = true};

static bool copyable(Card c) {
  return c.IsRitualSpell() && c.IsAbleToGraveAsCost() && c.CheckActivateEffect(kCheck);
}

static bool cptg(const Call& call) {
  if (call.chkc) {
    std::optional<Call> copied = call.e.GetChainData<Copied>().activation;
    return copied && copied->e.GetTarget() && static_cast<bool>(copied->e.GetTarget()(call));
  }
  Query spells = Own(call.tp, LOCATION_HAND).Where(copyable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells);
  Card spell = step::SelectOne(call.tp, HINTMSG_TOGRAVE, spells);
  std::optional<Call> copied = spell.CheckActivateEffect(kCheck);
  call.e.GetChainData<Copied>().activation = copied;
  Duel::SendtoGrave(spell, REASON_COST);
  if (!copied) return true;
  call.e.SetProperty(copied->e.GetProperty(), copied->e.GetProperty2());
  if (copied->e.GetTarget()) copied->e.GetTarget()(call);
  Duel::ClearOperationInfo();
  return true;
}

static void cpop(const Call& call) {
  std::optional<Call> copied = call.e.GetChainData<Copied>().activation;
  if (copied && copied->e.GetOperation()) copied->e.GetOperation()(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(cptg)
      .SetOperation(cpop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20417688
