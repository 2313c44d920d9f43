#include "board.h"

namespace {

constexpr Passcode kDigger = 1151281, kSeeker = 16428514, kRiser = 16719140, kTaker = 21607304,
                   kShield = 28369508;

const Plain kSubterror = {.setcodes = {SET_SUBTERROR}};
const Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};

Play TurnFacedown(Board& board, Card monster) {
  return board.Do(monster.GetControler(),
                  [monster](const Call&) { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); });
}

Play TurnFaceup(Board& board, Card monster) {
  return board.Do(monster.GetControler(),
                  [monster](const Call&) { Duel::ChangePosition(monster, POS_FACEUP_ATTACK); });
}

// ---- What the Flip monsters share

// Once a face-up monster of mine is turned face-down and none of mine is face-up, either of them
// comes out of the hand in face-up Defense Position.
TEST(Subterror, TheFlipMonstersComeOutOfTheHandWhenNoFaceupMonsterIsLeft) {
  struct Case {
    Passcode card;
    bool mine;
    bool another_faceup;
    bool offered;
  };
  for (auto [card, mine, another_faceup, offered] : {Case{kDigger, true, false, true},
                                                     {kTaker, true, false, true},
                                                     {kDigger, false, false, false},
                                                     {kTaker, true, true, false}}) {
    Board board;
    Card in_hand = board.Place(me, LOCATION_HAND, card);
    Card turned = board.Place(mine ? me : opponent, LOCATION_MZONE);
    if (another_faceup) board.Place(me, LOCATION_MZONE);
    Play play = TurnFacedown(board, turned).By(me);
    (offered ? play.Trigger(in_hand) : play.NeverOffering(in_hand)).Resolve();
    EXPECT_EQ(in_hand.IsLocation(LOCATION_MZONE), offered) << card;
    if (offered) {
      EXPECT_EQ(in_hand.GetPosition(), POS_FACEUP_DEFENSE);
    }
  }
}

// The self-set is counted by a flag that outlives being turned face-down, but not leaving the
// field.
TEST(Subterror, TheSelfSetWorksOnceWhileTheCardStays) {
  for (Passcode card : {kDigger, kTaker}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, card);
    board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
    board.Activate(monster, 2).Resolve();
    EXPECT_EQ(monster.GetPosition(), POS_FACEDOWN_DEFENSE);
    TurnFaceup(board, monster).Decline(monster).Resolve();
    EXPECT_FALSE(board.CanActivate(monster, 2));
    board.SendToHand(me, monster).Resolve();
    board.SummonByEffect(monster).Resolve();
    EXPECT_TRUE(board.CanActivate(monster, 2)) << card;
  }
}

// ---- The Flip effects

TEST(Subterror, TheDiggerSendsADeckCardToTheGraveyardOncePerTurn) {
  Board board;
  Card digger = board.Place(me, LOCATION_MZONE, kDigger, kFacedown);
  Card second = board.Place(me, LOCATION_MZONE, kDigger, kFacedown);
  Card sent = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card after = board.Place(me, LOCATION_HAND);
  // Flipped in the middle of an effect that goes on, it still answers.
  board.ChangePositionAmidEffect(me, digger, POS_FACEUP_ATTACK, after)
      .Trigger(digger)
      .Choose({sent})
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  TurnFaceup(board, second).NeverOffering(second).Resolve();
}

TEST(Subterror, TheSeekerSearchesASubterrorCardOfAnotherName) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker, kFacedown);
  Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SUBTERROR}});
  board.Place(me, LOCATION_DECK, kSeeker);
  board.Place(me, LOCATION_DECK, {});
  TurnFaceup(board, seeker).Trigger(seeker).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  board.Place(me, LOCATION_DECK, kSubterror);
  board.SendToGrave(me, seeker).Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kSeeker, kFacedown);
  TurnFaceup(board, second).NeverOffering(second).Resolve();
}

// Flipped in the middle of an effect that goes on, the seeker and the taker still answer.
TEST(Subterror, TheFlipEffectsAnswerAFlipAmidAnEffect) {
  for (Passcode card : {kSeeker, kTaker}) {
    Board board;
    Card flipped = board.Place(me, LOCATION_MZONE, card, kFacedown);
    board.Place(me, LOCATION_DECK, kSubterror);
    board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
    Card after = board.Place(me, LOCATION_HAND);
    board.ChangePositionAmidEffect(me, flipped, POS_FACEUP_ATTACK, after)
        .Decline(flipped)
        .Resolve();
  }
}

// Alone it turns itself and another monster face-down as an ignition effect; beside another face-up
// Subterror card as a quick effect instead. Both forms share one use a turn.
TEST(Subterror, TheSeekerTurnsItselfAndAnotherMonsterFacedown) {
  {
    Board board;
    Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Activate(seeker, 1).Choose({theirs}).Resolve();
    EXPECT_TRUE(seeker.IsFacedown() && theirs.IsFacedown());
    board.Place(opponent, LOCATION_MZONE);
    TurnFaceup(board, seeker).Resolve();
    EXPECT_FALSE(board.CanActivate(seeker, 1));
  }
  Board board({.turn_player = opponent});
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL, .setcodes = {SET_SUBTERROR}});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(seeker, 1));
  board.Do(opponent, [](const Call&) {}).By(me).Respond(seeker, 1).Choose({theirs}).Resolve();
  EXPECT_TRUE(seeker.IsFacedown() && theirs.IsFacedown());
  EXPECT_TRUE(other.IsFaceup());
}

// When either of the pair is gone or already face-down at resolution, neither changes.
TEST(Subterror, TheSeekerChangesNeitherWhenOneOfThePairIsGone) {
  for (bool seeker_moved : {true, false}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card moved = seeker_moved ? seeker : theirs;
    board.Activate(seeker, 1)
        .Choose({theirs})
        .Meanwhile([moved] { Duel::ChangePosition(moved, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE((seeker_moved ? theirs : seeker).IsFaceup());
  }
}

// Control returns in the taker's controller's next End Phase: this turn's when taken in the Main
// Phase, the next turn's when taken in the opponent's turn.
TEST(Subterror, TheTakerHoldsAFacedownMonsterUntilItsNextEndPhase) {
  for (bool my_turn : {true, false}) {
    Board board({.turn_player = my_turn ? me : opponent});
    Card taker = board.Place(me, LOCATION_MZONE, kTaker, kFacedown);
    Card taken = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
    board.Place(opponent, LOCATION_MZONE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    TurnFaceup(board, taker).Trigger(taker).Choose({taken}).Respond(watcher).Resolve();
    EXPECT_TRUE(taken.IsControler(me));
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    Card second = board.Place(me, LOCATION_MZONE, kTaker, kFacedown);
    board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
    TurnFaceup(board, second).NeverOffering(second).Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(taken.IsControler(me), !my_turn) << my_turn;
    board.EndTurn().Resolve();
    EXPECT_TRUE(taken.IsControler(opponent));
  }
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, kFacedown);
  board.Place(opponent, LOCATION_MZONE);
  TurnFaceup(board, taker).NeverOffering(taker).Resolve();
}

// Taken in its controller's own End Phase, the monster stays until the End Phase of that player's
// next turn.
TEST(Subterror, TheTakerHoldsThroughTheNextTurnWhenUsedInTheEndPhase) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, kFacedown);
  Card taken = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
  Card flipper = board.PlaceQuick(me, TYPE_TRAP, {.operation = [taker](const Call&) {
                                    Duel::ChangePosition(taker, POS_FACEUP_ATTACK);
                                  }});
  board.EndTurn()
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_END; }, flipper)
      .Trigger(taker)
      .Choose({taken})
      .Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  board.EndTurn().Resolve();
  EXPECT_TRUE(taken.IsControler(opponent));
}

TEST(Subterror, TheTakerTakesNothingThatWasFlippedMeanwhile) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker, kFacedown);
  Card taken = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
  TurnFaceup(board, taker)
      .Trigger(taker)
      .Choose({taken})
      .Meanwhile([taken] { Duel::ChangePosition(taken, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(taken.IsControler(opponent));
}

// ---- The monster that Tributes itself for a Deck monster

// The sent monster's Level is met by this card's printed Level and the others' printed Levels;
// where this card's alone meets it, exactly one other monster goes with it.
TEST(Subterror, TheRiserTributesItselfAndOthersForASentMonster) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card two = board.Place(me, LOCATION_MZONE, {.level = 2});
  Card three = board.Place(me, LOCATION_MZONE, {.level = 3});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  Card sent = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 4});
  board.Activate(riser, 0)
      .Choose({sent})
      .Choose({three})
      .InPosition(POS_FACEDOWN_DEFENSE)
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_GRAVE) && three.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(sent.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(sent.GetPosition(), POS_FACEDOWN_DEFENSE);
  Card second = board.Place(me, LOCATION_MZONE, kRiser);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
  EXPECT_FALSE(board.CanActivate(second, 0));

  Board low;
  Card low_riser = low.Place(me, LOCATION_MZONE, kRiser);
  Card chosen = low.Place(me, LOCATION_MZONE, {.level = 1});
  Card kept = low.Place(me, LOCATION_MZONE, {.level = 1});
  Card low_sent = low.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
  low.Activate(low_riser, 0)
      .Choose({low_sent})
      .Choose({chosen})
      .InPosition(POS_FACEUP_DEFENSE)
      .Resolve();
  EXPECT_TRUE(low_riser.IsLocation(LOCATION_GRAVE) && chosen.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE) && low_sent.IsLocation(LOCATION_MZONE));
}

// A sent monster whose Level the others cannot reach, or no other monster with a Level at all,
// leaves the effect unoffered.
TEST(Subterror, TheRiserNeedsOthersWhoseLevelsReach) {
  struct Case {
    int sent_level;
    Plain other;
    bool offered;
  };
  for (auto [sent_level, other, offered] : {Case{1, {.level = 1}, true},
                                            {4, {.level = 2}, false},
                                            {3, {.level = 2}, true},
                                            {1, {.type = TYPE_XYZ, .level = 4}, false}}) {
    Board board;
    Card riser = board.Place(me, LOCATION_MZONE, kRiser);
    board.Place(me, LOCATION_MZONE, other);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = sent_level});
    EXPECT_EQ(board.CanActivate(riser, 0), offered) << sent_level;
  }
}

// The Deck monster sent as the cost stays in the Graveyard when the Tribute fails.
TEST(Subterror, TheRiserLeavesTheSentMonsterWhenTheOthersAreGone) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 1});
  Card sent = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
  board.Activate(riser, 0)
      .Choose({sent})
      .Meanwhile([other] { Duel::SendtoGrave(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
}

// A limit on the Monster Zone can leave fewer than no free zones: the effect is offered only while
// this card and one other Tribute would make room, and stops when that no longer holds.
TEST(Subterror, TheRiserNeedsTheRoomItsTributesMake) {
  for (int others : {1, 2}) {
    Board board;
    Card riser = board.Place(me, LOCATION_MZONE, kRiser);
    for (int i = 0; i < others; ++i) board.Place(me, LOCATION_MZONE, {.level = 1});
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
    board.Affect(me, EFFECT_MAX_MZONE, 1);
    EXPECT_EQ(board.CanActivate(riser, 0), others == 1) << others;
  }
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 1});
  Card sent = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
  board.Activate(riser, 0)
      .Choose({sent})
      .Meanwhile([&board] { board.Affect(me, EFFECT_MAX_MZONE, 0); })
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
}

// A riser that left the field and came back while its link waited is a new card, which the link
// does not Tribute; one turned face-down and back, or taken, is still the card that activated it.
TEST(Subterror, TheRiserTributesOnlyTheCardThatActivated) {
  for (auto [way, summons] : {std::pair(Disturbance::kPutBack, false),
                              {Disturbance::kTurnedAndBack, true},
                              {Disturbance::kTaken, false}}) {
    Board board;
    Card riser = board.Place(me, LOCATION_MZONE, kRiser);
    Card other = board.Place(me, LOCATION_MZONE, {.level = 1});
    Card sent = board.Place(me, LOCATION_DECK, {.setcodes = {SET_SUBTERROR}, .level = 1});
    board.Activate(riser, 0)
        .Choose({sent})
        .Meanwhile([riser, way] { Undergo(riser, way); })
        .Resolve();
    EXPECT_EQ(sent.IsLocation(LOCATION_MZONE), summons) << static_cast<int>(way);
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), summons) << static_cast<int>(way);
    EXPECT_EQ(riser.IsLocation(LOCATION_MZONE), !summons) << static_cast<int>(way);
  }
}

TEST(Subterror, TheRiserReturnsWhenABehemothOfItsControllerIsFlipped) {
  for (bool mine : {true, false}) {
    Board board;
    Card riser = board.Place(me, LOCATION_GRAVE, kRiser);
    Card behemoth = board.Place(mine ? me : opponent, LOCATION_MZONE,
                                {.setcodes = {SET_SUBTERROR_BEHEMOTH}}, kFacedown);
    Play play = TurnFaceup(board, behemoth).By(me);
    (mine ? play.Trigger(riser) : play.NeverOffering(riser)).Resolve();
    EXPECT_EQ(riser.IsLocation(LOCATION_MZONE), mine);
    if (!mine) continue;
    Card second = board.Place(me, LOCATION_GRAVE, kRiser);
    TurnFacedown(board, behemoth).Resolve();
    TurnFaceup(board, behemoth).NeverOffering(second).Resolve();
  }
  // Flipped by an attack, in the Damage Step, it still answers.
  Board board({.turn_player = opponent});
  Card riser = board.Place(me, LOCATION_GRAVE, kRiser);
  Card behemoth = board.Place(me, LOCATION_MZONE,
                              {.setcodes = {SET_SUBTERROR_BEHEMOTH}, .defense = 3000}, kFacedown);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, behemoth).By(me).Trigger(riser).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
  // Flipped amid an effect that goes on, it still answers.
  Board amid;
  Card late = amid.Place(me, LOCATION_GRAVE, kRiser);
  Card flipped = amid.Place(me, LOCATION_MZONE, {.setcodes = {SET_SUBTERROR_BEHEMOTH}}, kFacedown);
  Card after = amid.Place(me, LOCATION_HAND);
  amid.ChangePositionAmidEffect(me, flipped, POS_FACEUP_ATTACK, after).Trigger(late).Resolve();
  EXPECT_TRUE(late.IsLocation(LOCATION_MZONE));
}

// ---- The Trap

// The cost banishes a Subterror monster from the Graveyard, not from the field.
TEST(Subterror, TheShieldBanishesASubterrorMonsterFromTheGraveyard) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  board.Place(me, LOCATION_MZONE, kSubterror);
  board.Place(me, LOCATION_GRAVE, {});
  EXPECT_FALSE(board.CanActivate(shield));
  Card banished = board.Place(me, LOCATION_GRAVE, kSubterror);
  board.Activate(shield).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));

  Board other;
  Card second = other.Place(me, LOCATION_SZONE, kShield);
  Card on_field = other.Place(me, LOCATION_MZONE, kSubterror);
  other.Affect(me, kBanishFromFieldInstead);
  other.Activate(second).Resolve();
  EXPECT_TRUE(on_field.IsLocation(LOCATION_REMOVED));
}

// This turn my face-down monsters, one Set later too, survive effects and the opponent's targeting.
TEST(Subterror, TheShieldGuardsFacedownMonstersThisTurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  board.Place(me, LOCATION_GRAVE, kSubterror);
  Card facedown = board.Place(me, LOCATION_MZONE, {}, kFacedown);
  Card faceup = board.Place(me, LOCATION_MZONE);
  board.Activate(shield).Resolve();
  Card later = board.Place(me, LOCATION_HAND, {});
  board.Set(later).Resolve();
  board.Destroy(opponent, Group(facedown).AddCard(faceup).AddCard(later)).Resolve();
  EXPECT_TRUE(facedown.IsOnField() && later.IsOnField());
  EXPECT_FALSE(faceup.IsOnField());
  Card targeting = board.PlaceQuick(
      opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE, &Card::IsFacedown)));
  EXPECT_FALSE(board.CanActivate(targeting));
  board.EndTurn().Resolve();
  board.Destroy(opponent, facedown).Resolve();
  EXPECT_FALSE(facedown.IsOnField());
}

TEST(Subterror, TheShieldSearchesWhenDestroyedWhileSet) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  Card wanted = board.Place(me, LOCATION_DECK, kSubterror);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SUBTERROR}});
  board.Destroy(opponent, shield)
      .By(me)
      .Trigger(shield)
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));

  Card in_hand = board.Place(me, LOCATION_HAND, kShield);
  board.Destroy(opponent, in_hand).NeverOffering(in_hand).Resolve();

  // Destroyed amid an effect that goes on, it still searches.
  Board amid;
  Card set_amid = amid.Place(me, LOCATION_SZONE, kShield);
  amid.Place(me, LOCATION_DECK, kSubterror);
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.DestroyAmidEffect(opponent, set_amid, after).By(me).Decline(set_amid).Resolve();

  // Destroyed in the Damage Step, it still searches.
  Board battle({.turn_player = opponent});
  Card set = battle.Place(me, LOCATION_SZONE, kShield);
  Card found = battle.Place(me, LOCATION_DECK, kSubterror);
  Card attacker = battle.Place(opponent, LOCATION_MZONE);
  Card defender = battle.Place(me, LOCATION_MZONE);
  Card breaker = battle.PlaceQuick(
      opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_SZONE)), EFFECT_FLAG_DAMAGE_STEP);
  battle.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, breaker)
      .Choose({set})
      .By(me)
      .Trigger(set)
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(Subterror, TheShieldTurnsASubterrorMonsterFacedownFromTheGraveyard) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card subterror = board.Place(me, LOCATION_MZONE, kSubterror);
  board.Place(me, LOCATION_MZONE, {});
  board.Place(opponent, LOCATION_MZONE, kSubterror);
  board.Activate(shield).Offering({subterror}).Choose({subterror}).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(subterror.GetPosition(), POS_FACEDOWN_DEFENSE);
}

}  // namespace
