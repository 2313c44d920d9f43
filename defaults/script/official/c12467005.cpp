// If this card is sent to the Graveyard: you can target 1 face-up monster your opponent controls
// and change it to face-down Defense Position, or target 1 face-up Spell or Trap they control and
// return it to the hand; in the latter case, for the rest of this turn your opponent cannot
// activate cards of that name.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c12467005 {

constexpr Passcode id = 12467005;

static Query monsters(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(&Card::IsCanTurnSet));
}

static Query spells_and_traps(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

// The way that a link chose, kept on the link: under the rules where a card's own trigger follows
// it, this card sent to the Graveyard twice before the window has two links in one chain.
struct Way {
  int mode = 0;  // 0 turns a monster face-down, 1 returns a Spell or Trap
};

static bool target(const Call& call) {
  if (call.chkc) return false;
  bool turn = Duel::IsExistingTarget(monsters(call));
  bool bounce = Duel::IsExistingTarget(spells_and_traps(call));
  if (call.IsProbe()) return turn || bounce;
  int mode;
  if (turn && bounce) {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  } else if (turn) {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  } else {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 2)}) + 1;
  }
  call.e.GetChainData<Way>().mode = mode;
  if (mode == 0) {
    Group g = step::Target(call.tp, HINTMSG_POSCHANGE, monsters(call));
    call.e.SetCategory(CATEGORY_POSITION | CATEGORY_SET);
    Duel::SetOperationInfo(
        CATEGORY_POSITION,
        {.cards = g, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  } else {
    Group g = step::Target(call.tp, HINTMSG_RTOHAND, spells_and_traps(call));
    call.e.SetCategory(CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(g));
  }
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetChainData<Way>().mode == 0) {
    Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
    return;
  }
  Passcode name = tc.GetCode();
  Duel::SendtoHand(tc, REASON_EFFECT);
  graveyard_arrivals::LockName(call, name, Side::Opponent, /*cards_only=*/true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12467005
