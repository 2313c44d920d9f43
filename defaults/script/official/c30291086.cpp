// Once per turn by name: banish up to 1 LIGHT and 1 DARK monster from your hand or Graveyard, or
// target up to 1 of each among your banished monsters and return them to the Graveyard; raise or
// lower this card's Level by their number until the end of this turn.
#include "card_script.h"

namespace c30291086 {

// A single ignition effect whose target step picks the mode and, for kBanish, also pays by
// banishing. The mode and the banished count pass through the chain data to operation, which for
// kReturn moves the targets first and takes its count from that. The count then changes this
// card's Level.
constexpr Passcode id = 30291086;

enum Mode { kBanish = 1, kReturn = 2 };

struct Choice {
  int choice = 0;
  int banished_amount = 0;
};

static bool is_light_or_dark(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK); }

static bool costfilter(Card c) {
  return is_light_or_dark(c) && c.IsAbleToRemoveAsCost() &&
         (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true}));
}

// Attributes must differ within the group: a LIGHT and a DARK monster pass together, two LIGHT
// ones don't, and a single card passes.
static Group pick(Player tp, const Query& pool, StringId hint) {
  return aux::SelectUnselectGroup(
      tp, Duel::GetMatchingGroup(pool),
      {.min = 1, .max = 2, .check = aux::dpcheck(&Card::GetAttribute), .hint = hint});
}

static bool target(const Call& call) {
  Query banishable = Own(call.tp, LOCATION_MZONE | LOCATION_HAND | LOCATION_GRAVE)
                         .Where(costfilter)
                         .Except(call.Handler());
  Query returnable = Own(call.tp, LOCATION_REMOVED).Where([e = call.e](Card c) {
    // Targetability is tested in the query because pick makes a plain selection, which
    // SetTargetCard then turns into targets.
    return c.IsFaceup() && is_light_or_dark(c) && c.IsCanBeEffectTarget(e);
  });
  if (call.chkc) return returnable.Matches(call.chkc);
  bool can_banish = Duel::IsExistingMatchingCard(banishable);
  bool can_return = Duel::IsExistingMatchingCard(returnable);
  if (call.IsProbe()) return call.Handler().HasLevel() && (can_banish || can_return);

  // Both settings stay on the effect between activations, so those of an earlier kReturn are
  // cleared before a mode is picked.
  call.e.SetCategory(CATEGORY_NONE).SetProperty(EFFECT_FLAG_NONE);
  Choice& data = call.e.GetChainData<Choice>();
  data.choice = Duel::SelectEffect(
      call.tp, {{can_banish, aux::Stringid(id, 1)}, {can_return, aux::Stringid(id, 2)}});
  if (data.choice == kBanish) {
    Duel::Remove(pick(call.tp, banishable, HINTMSG_REMOVE), POS_FACEUP, REASON_COST);
    // Counts where the cards ended up, so one that was redirected elsewhere adds nothing to the
    // Level change.
    data.banished_amount =
        Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); });
  } else if (data.choice == kReturn) {
    call.e.SetCategory(CATEGORY_TOGRAVE).SetProperty(EFFECT_FLAG_CARD_TARGET);
    Group targets = pick(call.tp, returnable, HINTMSG_TOGRAVE);
    Duel::SetTargetCard(targets);
    Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(targets));
  }
  return true;
}

static void operation(const Call& call) {
  // These are copies, so the new amount below doesn't alter the stored data.
  auto [choice, amount] = call.e.GetChainData<Choice>();
  if (choice == kReturn) {
    // The count is taken at resolution: if two cards were targeted and one returns, the amount is
    // 1.
    amount = Duel::SendtoGrave(Duel::GetTargetCards(call.e), REASON_EFFECT | REASON_RETURN);
  }
  Card c = step::FaceupSelf(call);
  if (amount == 0 || !c || !c.HasLevel()) return;
  // Lowering is offered only if the Level stays at 1 or more: an amount of 2 needs Level 3, which
  // becomes 1.
  int direction = Duel::SelectEffect(
      call.tp, {{true, aux::Stringid(id, 3)}, {c.IsLevelAbove(amount + 1), aux::Stringid(id, 4)}});
  c.UpdateLevel(direction == 1 ? amount : -amount, RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30291086
