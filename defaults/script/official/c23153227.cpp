// Add 1 Seventh Spell/Trap (except a card of this name), 1 Barians Spell/Trap or 1 Rank-Up-Magic
// Quick-Play Spell from your Deck to your hand, or place it on top of your Deck. While your
// opponent controls a monster summoned from the Extra Deck, you can banish this card from your
// Graveyard and send 1 Rank-Up-Magic Spell from your hand to the Graveyard: this effect becomes
// that Spell's activation. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c23153227 {

constexpr Passcode id = 23153227;

static Query searched(Player tp) {
  bool topdeck = Duel::GetFieldGroupCount(tp, LOCATION_DECK) > 1;
  return Own(tp, LOCATION_DECK).Where([topdeck](Card c) {
    bool kind = (c.IsSpellTrap() &&
                 ((c.IsSetCard(SET_SEVENTH) && !c.IsCode(id)) || c.IsSetCard(SET_BARIANS))) ||
                (c.IsSetCard(SET_RANK_UP_MAGIC) && c.IsQuickPlaySpell());
    return kind && (c.IsAbleToHand() || topdeck);
  });
}

static bool thtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(searched(call.tp));
}

static void thop(const Call& call) {
  bool topdeck = Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 1;
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), searched(call.tp));
  if (!card) return;
  aux::ToHandOrElse(card, call.tp,
                    {.possible = [topdeck](Card) { return topdeck; },
                     .action =
                         [tp = call.tp](Card c) {
                           Duel::ShuffleDeck(tp);
                           Duel::MoveSequence(c, SEQ_DECKTOP);
                           Duel::ConfirmDecktop(tp, 1);
                         },
                     .description = aux::Stringid(id, 3)});
}

static bool cpcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsSummonLocation(LOCATION_EXTRA);
  }));
}

// The label tells the target's probe that the cost's probe ran first.
static bool cpcost(const Call& call) {
  call.e.SetLabel(100);
  if (call.IsProbe()) return call.Handler().IsAbleToRemoveAsCost();
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  return true;
}

static constexpr Card::ActivationCheck kCheck = {.ignore_condition = true, .ignore_cost = true};

static bool copyable(Card c) {
  return c.IsSetCard(SET_RANK_UP_MAGIC) && c.IsSpell() && c.IsAbleToGraveAsCost() &&
         c.CheckActivateEffect(kCheck);
}

static bool cptg(const Call& call) {
  if (call.chkc) {
    Effect copied = call.e.GetLabelObject<Effect>();
    return copied && copied.GetTarget() && static_cast<bool>(copied.GetTarget()(call));
  }
  Query spells = Own(call.tp, LOCATION_HAND).Where(copyable);
  if (call.IsProbe()) {
    bool paid = call.e.GetLabel() == 100;
    call.e.SetLabel(0);
    return paid && Duel::IsExistingMatchingCard(spells);
  }
  call.e.SetLabel(0);
  call.e.ClearLabelObject();
  Card spell = step::SelectOne(call.tp, HINTMSG_TOGRAVE, spells);
  if (!spell) return true;
  if (Duel::SendtoGrave(spell, REASON_COST) == 0) return true;
  // The Spell is asked for its activation once it is in the Graveyard: the send may have taken away
  // what that activation needed.
  std::optional<Call> activation = spell.CheckActivateEffect(kCheck);
  if (!activation) return true;
  Effect copied = activation->e;
  step::RunWithLabelsOf(call, copied, copied.GetTarget());
  call.e.SetLabelObject(copied);
  Duel::ClearOperationInfo();
  return true;
}

static void cpop(const Call& call) {
  Effect copied = call.e.GetLabelObject<Effect>();
  if (!copied) return;
  step::RunWithLabelsOf(call, copied, copied.GetOperation());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(cpcon)
      .SetCost(cpcost)
      .SetTarget(cptg)
      .SetOperation(cpop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SEVENTH, SET_BARIANS, SET_RANK_UP_MAGIC}};
}

}  // namespace c23153227
