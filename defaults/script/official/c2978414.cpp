// 2 Level 8 Dragon monsters. Once per turn, if you control no other monsters: you can detach 1
// material from this card, then activate 1 of these effects: Special Summon 1 Dragon monster from
// your hand; or target 1 face-up Dragon monster your opponent controls and take control of it; or
// until the end of your opponent's next turn, Dragon monsters your opponent controls cannot
// activate their effects.
#include "families/number.h"

namespace c2978414 {

// One Ignition effect offers three branches, and the branch picked in target reaches operation
// through the effect's label. Along the way target rewrites the effect's category and property,
// because only the control branch targets a card. The silence branch also leaves a flag on the
// opponent, which keeps that branch from being offered again while its lock runs.
constexpr Passcode id = 2978414;
// These match the positions of the options handed to SelectEffect in target, so picking the second
// one gives 2, kControl. Reordering those options means renumbering these.
constexpr int kSummon = 1, kControl = 2, kSilence = 3;

static bool alone(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Except(call.Handler()));
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsRace(RACE_DRAGON) && summonable(c);
  });
}

static Query takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsControlerCanBeChanged();
  });
}

static bool target(const Call& call) {
  // Here a single card is being tested as a target, which makes sense only if the label says the
  // control branch was picked.
  if (call.chkc) return call.e.GetLabel() == kControl && step::CanTarget(call, takeable(call));
  bool can_summon = step::CanSummonOne(call, summonable(call));
  bool can_take = Duel::IsExistingTarget(takeable(call));
  bool can_silence = !Duel::HasFlagEffect(call.Opponent(), id);
  if (call.IsProbe()) return can_summon || can_take || can_silence;
  int choice = Duel::SelectEffect(call.tp, {{can_summon, aux::Stringid(id, 1)},
                                            {can_take, aux::Stringid(id, 2)},
                                            {can_silence, aux::Stringid(id, 3)}});
  // The effect keeps its settings between activations, so they are cleared first. Otherwise a
  // summon chosen after an earlier control choice would still carry EFFECT_FLAG_CARD_TARGET.
  call.e.SetLabel(choice).SetCategory(CATEGORY_NONE).SetProperty(EFFECT_FLAG_NONE);
  if (choice == kSummon) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  } else if (choice == kControl) {
    call.e.SetCategory(CATEGORY_CONTROL).SetProperty(EFFECT_FLAG_CARD_TARGET);
    Group taken = step::Target(call.tp, HINTMSG_CONTROL, takeable(call));
    Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(taken));
  }
  return true;
}

static bool dragon(Effect, Card c) { return c.IsRace(RACE_DRAGON); }

static void silence(const Call& call) {
  Player opponent = call.Opponent();
  // Tested again on resolution, since the flag may have been set after target ran, for example by
  // another copy resolving earlier in the chain.
  if (Duel::HasFlagEffect(opponent, id)) return;
  constexpr ResetFlags kUntilTheirTurnEnds = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;
  Duel::RegisterFlagEffect(opponent, id, kUntilTheirTurnEnds);
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 4),
                          {.players = Side::Opponent, .reset = kUntilTheirTurnEnds});
  // Registered for the player, so the ranges are read from call.tp's side and cover only the
  // opponent's Monster Zone. It shares its reset with the flag and the hint, so all three end
  // together.
  FieldEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(dragon)
      .SetReset(kUntilTheirTurnEnds)
      .RegisterFor(call.tp);
}

static void operation(const Call& call) {
  switch (call.e.GetLabel()) {
    case kSummon:
      if (step::HasRoom(call.tp)) {
        Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
        if (monster) Duel::SpecialSummon(monster, call.tp);
      }
      break;
    case kControl:
      // The race is checked again because the target may have stopped being a Dragon since
      // activation.
      if (Card tc = step::FaceupTarget(call); tc && tc.IsRace(RACE_DRAGON)) {
        Duel::GetControl(tc, call.tp);
      }
      break;
    case kSilence:
      silence(call);
      break;
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_DRAGON), .level = 8, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(alone)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 46}; }

}  // namespace c2978414
