/*
 * Plays kGrower, kReturn, kDraw and kAnswerer in scripted duels, checking both what they do and
 * when they must not be offered. A typical test starts with one condition lacking, expects a
 * refusal, adds the missing piece and then plays the card. Answers are chained in the order of the
 * prompts, and Meanwhile changes the field between an activation and its resolution, to test what
 * is checked again at that point. Locks that outlast a turn are followed by calling EndTurn and
 * asking Duel again.
 */
#include "board.h"

namespace {

constexpr Passcode kGrower = 2137678, kReturn = 2992036, kDraw = 12986778, kAnswerer = 30221870;

// Pass a code where names matter: two calls with the same code make namesakes, which kReturn
// counts as one name.
Plain Meklord(Passcode code = 0, Archetype archetype = SET_MEKLORD) {
  return {.code = code, .setcodes = {archetype}, .attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE};
}

// Exactly two face-up Meklord monsters, on either side, in Main Phase 1; the Battle Phase is given
// up for the turn.
TEST(Meklord, TheDrawNeedsExactlyTwoFaceupMeklordMonsters) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  board.Place(me, LOCATION_MZONE, Meklord());
  EXPECT_FALSE(board.CanActivate(spell));
  Card theirs = board.Place(opponent, LOCATION_MZONE, Meklord());
  // A face-down monster does not disturb the count of two.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // The spell itself is still counted here, so a final hand of one more means two cards drawn:
  // from 1, - 1 for the spell and + 2 gives 2.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  EXPECT_FALSE(board.CanEnterBattlePhase());

  Board other;
  other.Place(me, LOCATION_MZONE, Meklord());
  other.Place(me, LOCATION_MZONE, Meklord());
  // A face-up monster that is no Meklord bars the card even beside two Meklords, unlike the
  // face-down one above.
  Card third = other.Place(opponent, LOCATION_MZONE);
  Card copy = other.Place(me, LOCATION_HAND, kDraw);
  EXPECT_FALSE(other.CanActivate(copy));
  // With the third monster gone the field is right, which leaves Main Phase 2 as the only
  // obstacle.
  Duel::SendtoGrave(third, REASON_RULE);
  other.ToBattlePhase().Resolve();
  other.ToMainPhase2().Resolve();
  EXPECT_FALSE(other.CanActivate(copy));
  (void)theirs;
}

TEST(Meklord, TheGrowerCountsOtherMeklordsAndHalvesOnItsNormalSummon) {
  Board board;
  Card grower = board.Place(me, LOCATION_HAND, kGrower);
  board.Place(me, LOCATION_MZONE, Meklord());
  board.Place(opponent, LOCATION_MZONE, Meklord());
  // Face-down, so it adds nothing to the grower's ATK; the two face-up Meklords, one on each side,
  // account for the 1500.
  board.Place(opponent, LOCATION_MZONE, Meklord(), {.position = POS_FACEDOWN_DEFENSE});
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
  board.Summon(grower).Trigger(grower).Choose({target}).Resolve();
  EXPECT_EQ(grower.GetAttack(), 1500);
  // An odd ATK is rounded down: half of 1001 becomes 500. The loss lasts only until the end of the
  // turn.
  EXPECT_EQ(target.GetAttack(), 500);
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetAttack(), 1001);

  // It is the opponent's turn now. A monster to halve is on the field, but a summon by effect is
  // no Normal Summon, so the trigger stays silent.
  Card second = board.Place(opponent, LOCATION_HAND, kGrower);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  // A target turned face-down meanwhile keeps its ATK when it is turned up again.
  Board hidden;
  Card copy = hidden.Place(me, LOCATION_HAND, kGrower);
  Card foe = hidden.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  hidden.Summon(copy)
      .Trigger(copy)
      .Choose({foe})
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again so that its ATK can be read; a halving applied while it was hidden would show
  // here.
  Duel::ChangePosition(foe, POS_FACEUP_ATTACK);
  EXPECT_EQ(foe.GetAttack(), 1000);
}

// Three Meklord monsters of different names come back to the hand or, with room for all three, to
// the field; then only Machines may be Special Summoned until the end of the player's next turn.
TEST(Meklord, TheReturnBringsBackThreeNamesAndLocksOutNonMachines) {
  for (bool summon : {true, false}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, 2);  // room for exactly three
    Card spell = board.Place(me, LOCATION_HAND, kReturn);
    Card a = board.Place(me, LOCATION_GRAVE, Meklord(900001));
    Card b = board.Place(me, LOCATION_GRAVE, Meklord(900002));
    // Shares its name with b: three Meklords lie in the Graveyard but only two names, so the spell
    // is refused until c arrives.
    board.Place(me, LOCATION_GRAVE, Meklord(900002));
    EXPECT_FALSE(board.CanActivate(spell));
    Card c = board.Place(me, LOCATION_GRAVE, Meklord(900003));
    // The spell brings c back to the field all the same, so its summon has to ignore summoning
    // conditions.
    c.AddCannotBeSpecialSummoned();
    Play play = board.Activate(spell).Choose({a, b, c});
    if (summon) {
      // This option summons the three to the field; option 0 in the other branch adds them to the
      // hand.
      play.Option(aux::Stringid(kReturn, 2)).Resolve();
      EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE) &&
                  c.IsLocation(LOCATION_MZONE));
    } else {
      play.Option(0).Resolve();
      EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && c.IsLocation(LOCATION_HAND));
    }
    Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
    Card machine = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE});
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, machine));
    // The first EndTurn leads to the opponent's turn and the second to my next one, where the lock
    // still holds. Only the third, which ends that turn, lifts it.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, beast));
  }
}

TEST(Meklord, TheReturnIsActivatedOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kReturn);
  Card second = board.Place(me, LOCATION_HAND, kReturn);
  // Six names leave three in the Graveyard after the first copy, enough for a second activation if
  // the limit allowed it.
  Group six;
  for (Passcode code : {900001, 900002, 900003, 900004, 900005, 900006}) {
    six.Merge(board.Place(me, LOCATION_GRAVE, Meklord(code)));
  }
  board.Activate(first).ChooseAny(3).Option(0).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Meklord, TheReturnSendsToTheHandOnlyWithoutRoomAndNothingUnderTheSpirit) {
  Board board;
  // Three of the five Main Monster Zones are taken, so two are free for three monsters. The hand
  // is the only way left, and no Option has to be answered.
  board.Fill(me, LOCATION_MZONE, 3);
  Card spell = board.Place(me, LOCATION_HAND, kReturn);
  Group three;
  for (Passcode code : {900001, 900002, 900003})
    three.Merge(board.Place(me, LOCATION_GRAVE, Meklord(code)));
  board.Activate(spell).Choose(three).Resolve();
  EXPECT_EQ(three.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 3);

  Board spirit;
  // This rule forbids Special Summoning several monsters at once. There are zones enough, and the
  // spell does not fall back on the hand as it does without room: all three stay in the Graveyard.
  spirit.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card copy = spirit.Place(me, LOCATION_HAND, kReturn);
  Group kept;
  for (Passcode code : {900001, 900002, 900003})
    kept.Merge(spirit.Place(me, LOCATION_GRAVE, Meklord(code)));
  spirit.Activate(copy).Choose(kept).Resolve();
  // Two left of three, once the rule applies, is still too many.
  Board late;
  Card third = late.Place(me, LOCATION_HAND, kReturn);
  Group targets;
  for (Passcode code : {900001, 900002, 900003}) {
    targets.Merge(late.Place(me, LOCATION_GRAVE, Meklord(code)));
  }
  late.Activate(third)
      .Choose(targets)
      .Meanwhile([&] {
        // Both changes come after the targets are chosen. One target is banished, and the two that
        // remain would still have to be summoned together.
        late.Affect(me, CARD_BLUEEYES_SPIRIT);
        Duel::Remove(targets.GetFirst(), POS_FACEUP, REASON_EFFECT);
      })
      .Resolve();
  EXPECT_EQ(targets.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 2);
  EXPECT_EQ(kept.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 3);
  // A plain monster may still be summoned: when nothing comes back, the lock to Machines is not
  // imposed either.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, spirit.Place(me, LOCATION_HAND, {})));
}

// From the Graveyard, while a Meklord Astro monster stands: destroy a selected Synchro monster and
// deal its original ATK.
TEST(Meklord, TheReturnDestroysASynchroFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kReturn);
  Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .attack = 2500});
  board.Place(me, LOCATION_MZONE, Meklord());
  // A Meklord without the Astro archetype is not enough; the monster placed next makes the
  // difference.
  EXPECT_FALSE(board.CanActivate(spell, 1));
  board.Place(me, LOCATION_MZONE, Meklord(0, SET_MEKLORD_ASTRO));
  // Raises the ATK to 3000 so that the damage shows which value is used: 8000 - 2500 = 5500 is the
  // original ATK, whereas the current one would leave 5000.
  synchro.UpdateAttack(500);
  board.Do(opponent, [](const Call&) {}).Respond(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 5500);
  Card second = board.Place(me, LOCATION_GRAVE, kReturn);
  // Another Synchro Monster to destroy, with the Astro still standing, so the second copy does not
  // fail for want of a target.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .attack = 2000});
  EXPECT_FALSE(board.CanActivate(second, 1));
}

// It summons itself in the opponent's turn only, for a face-up Meklord monster; afterwards its
// procedure counts as done, so that what ignores conditions alone brings it back.
TEST(Meklord, TheAnswererSummonsItselfInTheOpponentsTurn) {
  Board mine;
  Card held = mine.Place(me, LOCATION_HAND, kAnswerer);
  mine.Place(me, LOCATION_MZONE, Meklord());
  // The Meklord to pay with is there; it is my own turn that rules the effect out.
  EXPECT_FALSE(mine.CanActivate(held, 0));

  Board board({.turn_player = opponent});
  Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
  // Face-down, it can't serve as payment, which is why a face-up one follows.
  board.Place(me, LOCATION_MZONE, Meklord(), {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(answerer, 0));
  Card paid = board.Place(me, LOCATION_MZONE, Meklord());
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // The empty effect opens a chain for the answerer to join from the hand. Its own summon then
  // triggers the attack lock, aimed at foe.
  board.Do(opponent, [](const Call&) {})
      .Respond(answerer, 0)
      .Trigger(answerer)
      .Choose({foe})
      .Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(foe));
  Duel::SendtoGrave(answerer, REASON_RULE);
  EXPECT_TRUE(answerer.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  Card second = board.Place(me, LOCATION_HAND, kAnswerer);
  // The first payment is in the Graveyard, so the second copy gets a new one; what keeps it from
  // being offered is the use already made this turn.
  board.Place(me, LOCATION_MZONE, Meklord());
  board.Do(opponent, [](const Call&) {}).NeverOffering(second).Resolve();
}

// Summoned in the middle of an effect, it may still lock an attacker; one turned face-down
// meanwhile is let be.
TEST(Meklord, TheAnswerersAttackLockWaitsAndNeedsAFaceupTarget) {
  for (bool hidden : {false, true}) {
    Board board({.turn_player = opponent});
    Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    Play play = board
                    .Do(me,
                        [answerer](const Call&) {
                          Duel::SpecialSummon(answerer, me, {.ignore_conditions = true});
                          // Gaining LP after the summon means the summon is no longer the last
                          // thing to happen. An optional trigger that must follow directly would
                          // miss its moment; this one is still offered.
                          Duel::Recover(me, 100, REASON_EFFECT);
                        })
                    .Trigger(answerer)
                    .Choose({foe});
    // The extra step is added to the same play, so the returned value can be dropped. It runs
    // after foe is chosen and before the lock resolves.
    if (hidden) (void)play.Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); });
    play.Resolve();
    // Back in attack position, foe could be held only by the lock. It can attack exactly when it
    // was hidden at resolution.
    if (hidden) Duel::ChangePosition(foe, POS_FACEUP_ATTACK);
    EXPECT_EQ(board.CanAttack(foe), hidden);
  }
}

// It Tributes itself to negate and destroy an activation that would destroy a card on the field.
TEST(Meklord, TheAnswererNegatesDestructionOfCardsOnTheField) {
  Board board;
  Card answerer = board.Place(me, LOCATION_MZONE, kAnswerer);
  Card mine = board.Place(me, LOCATION_MZONE);
  // Theirs is seen from the opponent's side, so the trap aims at my monsters.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The trap responds to the empty effect and the answerer to the trap. The target is the other
  // monster, so the answerer protects more than itself.
  board.Do(me, [](const Call&) {}).Respond(trap).Choose({mine}).Respond(answerer).Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));

  Card second = board.Place(me, LOCATION_MZONE, kAnswerer);
  Card gain = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Do(me, [](const Call&) {}).Respond(gain).NeverOffering(second).Resolve();
  // Gives the next trap something to destroy: the opponent's own hand. Destruction away from the
  // field must not bring up the answerer, just as the plain LP gain above did not.
  board.Place(opponent, LOCATION_HAND);
  Card hand_burner = board.PlaceQuick(
      opponent, TYPE_TRAP, action::DestroyAll(Yours(LOCATION_HAND, [](Card) { return true; })));
  board.Do(me, [](const Call&) {}).Respond(hand_burner).NeverOffering(second).Resolve();
}

// A negation that answers a card's activation is let be, though it would destroy that card on the
// field; the same negation answering an effect that is not a card's activation is answered.
TEST(Meklord, TheAnswererLetsBeANegationOfACardsActivation) {
  for (bool activation : {true, false}) {
    Board board;
    Card answerer = board.Place(me, LOCATION_MZONE, kAnswerer);
    // A Trap makes the answered link a card's activation; a monster already on the field makes it
    // an effect only.
    Card answered = activation ? board.PlaceQuick(me, TYPE_TRAP, action::Recover(100))
                               : board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
    Card negation =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    // The set Trap can be activated only in answer to another link, which it negates before
    // destroying the card.
    Activation(negation, EVENT_CHAINING).Does(action::NegateAndDestroy()).Register();
    Play play = board.Do(me, [](const Call&) {}).Respond(answered).Respond(negation);
    if (activation) {
      play.NeverOffering(answerer).Resolve();
      EXPECT_TRUE(answered.IsLocation(LOCATION_GRAVE));
    } else {
      play.Respond(answerer).Resolve();
      EXPECT_TRUE(answered.IsLocation(LOCATION_MZONE) && negation.IsLocation(LOCATION_GRAVE));
      // The negation was itself negated, so the recovery below it went through: 8000 + 100.
      EXPECT_EQ(Duel::GetLP(me), 8100);
    }
  }
}

// Activated in the opponent's turn, its lock ends with my next End Phase.
TEST(Meklord, TheReturnWorksInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kReturn);
  Group three = Group::FromCards({board.Place(me, LOCATION_GRAVE, Meklord(900001)),
                                  board.Place(me, LOCATION_GRAVE, Meklord(900002)),
                                  board.Place(me, LOCATION_GRAVE, Meklord(900003))});
  board.Activate(spell).Choose(three).Option(0).Resolve();
  // The hand was empty before, as the spell was played from the field, so these are exactly the
  // three Meklords.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  // This begins my turn, with the lock in force. The next EndTurn passes my End Phase and lifts
  // it, one turn change sooner than after an activation in my own turn.
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, beast));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, beast));
}

}  // namespace
