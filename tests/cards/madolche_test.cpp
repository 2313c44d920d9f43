/*
 * Plays scripted duels and checks what the Madolche cards offer, whom they let a player choose and
 * where cards end up. A test places cards on a Board, starts an action, chains the answers in the
 * order the prompts come up and ends with Resolve; the outcome is then read from locations,
 * positions, ATK and Life Points. Cards that must not qualify stand beside those that must, so an
 * exact Offering list fails when a filter is too wide. Later steps on one Board inherit its turn,
 * used counts and moved cards, while a new Board starts afresh.
 */
#include "board.h"

namespace {

constexpr Passcode kSearcher = 11868731, kBooster = 12940613, kCaller = 12980373, kField = 14001430,
                   kXyz = 20343502, kParade = 23681456, kFlipper = 26016357, kGuard = 26570480;

// Nothing but the set is given here, so the 1000 ATK and DEF that later sums start from are the
// defaults of Plain: 1000 + 800 = 1800 under the booster, 1000 + 500 = 1500 under the field spell.
const Plain kMadolche = {.setcodes = {SET_MADOLCHE}};
// Same set, but a Spell. Placed next to kMadolche, it tells a filter on the set alone from a
// filter that also asks for a monster.
const Plain kMadolcheSpell = {.type = TYPE_SPELL, .setcodes = {SET_MADOLCHE}};

// The four return-rule monsters go back to the Deck when the opponent destroys them, wherever that
// happens; a discard, the player's own destruction or a destruction under the opponent's control
// leaves them in the Graveyard.
TEST(Madolche, TheReturnRuleAnswersOnlyTheOpponentsDestruction) {
  for (Passcode code : {kSearcher, kCaller, kFlipper, kGuard}) {
    // A new Board for each code keeps the cards left in the Deck and Graveyard by one monster out
    // of the next one's checks.
    Board board;
    Card field = board.Place(me, LOCATION_MZONE, code);
    Card hand = board.Place(me, LOCATION_HAND, code);
    // One destruction takes a copy on the field and a copy in the hand together. The script names
    // just the field copy's trigger, but the location checks below require both copies to have
    // gone back.
    board.Destroy(opponent, Group({field, hand})).Forced(field).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_DECK)) << code;
    EXPECT_TRUE(hand.IsLocation(LOCATION_DECK)) << code;

    // From here on the copies must stay in the Graveyard. Each step changes one condition of the
    // first case: here the destroying player, next the reason, last the controller.
    Card own = board.Place(me, LOCATION_MZONE, code);
    board.Destroy(me, own).NeverOffering(own).Resolve();
    EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE)) << code;

    Card discarded = board.Place(me, LOCATION_HAND, code);
    board
        .Do(opponent,
            [&](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
        .NeverOffering(discarded)
        .Resolve();
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE)) << code;

    Card taken = board.Place(opponent, LOCATION_MZONE, code, {.owner = me});
    board.Destroy(opponent, taken).NeverOffering(taken).Resolve();
    EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE)) << code;
    // A destroyed card goes to its owner's Graveyard, so it counts as mine again there, although
    // the opponent controlled it on the field.
    EXPECT_TRUE(taken.IsControler(me)) << code;
  }
}

TEST(Madolche, TheReturnRuleAnswersBattle) {
  // It has to be the opponent's turn for the opponent's monster to declare the attack. No effect
  // is involved, so this covers destruction by battle apart from the effect destructions of the
  // test above.
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_DECK));
}

TEST(Madolche, TheSearcherAddsAMadolcheMonsterOnANormalOrFlipSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card monster = board.Place(me, LOCATION_DECK, kMadolche);
  // A Madolche card in the Deck that is no monster; the Offering list below fails if the search
  // lets it in.
  board.Place(me, LOCATION_DECK, kMadolcheSpell);
  board.Summon(searcher).Trigger(searcher).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));

  // Second way in: a face-down copy turned up by its own player. It triggers in the same turn as
  // the first copy's search, so the search is not limited to one a turn by name. No choice is
  // scripted, as the first monster is already in the hand and the Spell does not qualify.
  Card flipped = board.Place(me, LOCATION_MZONE, kSearcher, {.position = POS_FACEDOWN_DEFENSE});
  Card second = board.Place(me, LOCATION_DECK, kMadolche);
  board.Reposition(flipped).Trigger(flipped).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));

  // Third way, which must not count: a summon by an effect. A fresh Madolche monster goes into the
  // Deck first, so that the missing offer cannot be put down to an empty search.
  Card special = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kMadolche);
  board.SummonByEffect(special).NeverOffering(special).Resolve();
}

TEST(Madolche, TheCallerSummonsAMadolcheCardFromTheHand) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card madolche = board.Place(me, LOCATION_HAND, kMadolche);
  // A monster outside the set, there to be left out of the offer. The caller itself has left the
  // hand by the time its trigger looks there.
  board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(caller).Trigger(caller).Offering({madolche}).Choose({madolche}).Resolve();
  EXPECT_TRUE(madolche.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(madolche.IsControler(me));
}

// Flipped face-up by any means, the flipper takes back a Madolche Spell/Trap, not a monster.
TEST(Madolche, TheFlipperTakesBackAMadolcheSpellTrap) {
  Board board;
  Card flipper = board.Place(me, LOCATION_MZONE, kFlipper, {.position = POS_FACEDOWN_DEFENSE});
  Card spell = board.Place(me, LOCATION_GRAVE, kMadolcheSpell);
  // Two cards that must stay off the offer: a Madolche monster in the right Graveyard, and a
  // Madolche Spell in the wrong one.
  board.Place(me, LOCATION_GRAVE, kMadolche);
  board.Place(opponent, LOCATION_GRAVE, kMadolcheSpell);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The opponent's effect turns the flipper up, so this is not a Flip Summon by its own player.
  // The watcher's answer shows that the Spell is targeted: it is what lifts the opponent from 8000
  // to 8100.
  board.ChangePosition(opponent, flipper, POS_FACEUP_ATTACK)
      .Trigger(flipper)
      .Offering({spell})
      .Choose({spell})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Which changes of a Madolche monster's position count; a non-Madolche target is locked and
// negated across turns, a Madolche target only changes position.
TEST(Madolche, TheGuardAnswersThreeChangesOfPosition) {
  // One change of the watched monster's position, and whether the guard must answer it.
  struct Row {
    Position from, to;
    bool counts;
  };
  // The last two rows start from the same face-down position and differ in where they end: turned
  // up into Attack counts, turned up into Defense does not. A rule that merely compared the old
  // and new positions would get the last row wrong.
  for (Row row : {Row{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE, true},
                  Row{POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK, true},
                  Row{POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK, true},
                  Row{POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE, false}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card mine = board.Place(me, LOCATION_MZONE, kMadolche, {.position = row.from});
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
    // The lambda holds mine and row by reference, so the play has to be resolved within this pass
    // of the loop, as both branches do.
    Play play = board.Do(me, [&](const Call&) { Duel::ChangePosition(mine, row.to); });
    if (row.counts) {
      play.Trigger(guard).Choose({theirs}).Resolve();
      EXPECT_TRUE(theirs.IsPosition(POS_FACEUP_DEFENSE));
      EXPECT_TRUE(theirs.IsDisabled());
    } else {
      play.NeverOffering(guard).Resolve();
    }
  }
  // Now the choice of target. The guard itself is on offer and so are both of the opponent's
  // monsters, but mine is not, since its own change has just put it in face-up Defense Position.
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card mine = board.Place(me, LOCATION_MZONE, kMadolche);
  Card madolche = board.Place(opponent, LOCATION_MZONE, kMadolche);
  Card plain = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  board.ChangePosition(me, mine, POS_FACEUP_DEFENSE)
      .Trigger(guard)
      .Offering({guard, madolche, plain})
      .Choose({madolche})
      .Resolve();
  EXPECT_TRUE(madolche.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(madolche.IsDisabled());
  // Once per turn for this copy.
  board.ChangePosition(me, mine, POS_FACEUP_ATTACK).NeverOffering(guard).Resolve();
  // The refused change above still moved mine back to Attack Position, so after this turn change
  // the same move to Defense counts again. The guard's use is renewed on the opponent's turn as
  // well, not just on its own player's.
  board.EndTurn().Resolve();
  board.ChangePosition(me, mine, POS_FACEUP_DEFENSE).Trigger(guard).Choose({plain}).Resolve();
  // Ends the turn in which the target was negated; the negation must still hold afterwards.
  board.EndTurn().Resolve();
  Duel::ChangePosition(plain, POS_FACEUP_ATTACK);
  EXPECT_TRUE(plain.IsDisabled());
  EXPECT_FALSE(board.CanAttack(plain));
}

// The target is in Attack Position when chosen and is turned to Defense before the guard's effect
// resolves. The effect then has no change left to make, and the negation, which depends on that
// change, must not follow either.
TEST(Madolche, TheGuardLeavesATargetAlreadyInDefense) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card mine = board.Place(me, LOCATION_MZONE, kMadolche);
  Card plain = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  board.ChangePosition(me, mine, POS_FACEUP_DEFENSE)
      .Trigger(guard)
      .Choose({plain})
      .Meanwhile([&] { Duel::ChangePosition(plain, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(plain.IsDisabled());
}

// The booster shuffles its target and raises only your own face-up Madolche monsters; the second
// shuffle may take any monster of yours.
TEST(Madolche, TheBoosterRaisesYourMadolcheMonstersThenShufflesAnotherMonster) {
  // Mine and theirs are the same monster on opposite sides, so the difference between 1800 and
  // 1000 at the end comes from the controller alone. The Graveyard holds a Madolche monster for
  // the first shuffle, a monster outside the set for the second, and a Spell.
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  Card mine = board.Place(me, LOCATION_MZONE, kMadolche);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMadolche);
  Card target = board.Place(me, LOCATION_GRAVE, kMadolche);
  Card other = board.Place(me, LOCATION_GRAVE, Plain{});
  board.Place(me, LOCATION_GRAVE, kMadolcheSpell);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The order of the steps follows the chain: the target is chosen on activation, the opponent's
  // watcher answers that targeting, and By(me) hands the prompts back for the optional second
  // shuffle. That second card is picked at resolution, after the raise.
  board.Activate(booster).Choose({target}).Respond(watcher).By(me).Yes().Choose({other}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  EXPECT_EQ(mine.GetAttack(), 1800);
  EXPECT_EQ(mine.GetDefense(), 1800);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  // The raise must outlast the turn: 1800 is read again after the turn has ended, not the 1000 it
  // started from.
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1800);

  // Without a face-up Madolche monster it cannot be activated.
  Board bare;
  // A Madolche monster in the Graveyard supplies the target, so the one thing lacking is a
  // Madolche monster that is face-up.
  bare.Place(me, LOCATION_GRAVE, kMadolche);
  bare.Place(me, LOCATION_MZONE, kMadolche, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(bare.CanActivate(bare.Place(me, LOCATION_SZONE, kBooster)));
}

TEST(Madolche, TheBoosterCanBeActivatedInTheDamageStep) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  // Without help this attack loses, 1000 against 1500. With the booster's 800 it is 1800 against
  // 1500, so the defender falls and the attacker stays.
  Card mine = board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_MADOLCHE}, .attack = 1000});
  board.Place(me, LOCATION_GRAVE, kMadolche);
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 1500});
  // The condition holds back the response until the Damage Step has begun and damage is not yet
  // calculated. Later the raise could no longer change the battle, and earlier the test would not
  // touch the Damage Step at all.
  board.Attack(mine, defender)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, booster)
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(Madolche, TheBoosterStopsWhenItsTargetIsGone) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  Card mine = board.Place(me, LOCATION_MZONE, kMadolche);
  Card target = board.Place(me, LOCATION_GRAVE, kMadolche);
  // Another monster remains in the Graveyard, so the second shuffle would still have a candidate
  // after the target is banished. The unchanged 1000 ATK shows that the raise is skipped when the
  // first shuffle cannot be made.
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(booster)
      .Choose({target})
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(Madolche, TheFieldSpellShufflesAndRaisesEveryMadolcheMonster) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card grave = board.Place(me, LOCATION_GRAVE, kMadolche);
  Card spell = board.Place(me, LOCATION_GRAVE, kMadolcheSpell);
  // The raise covers the opponent's Madolche monsters too, 1000 + 500 = 1500, while the monster
  // outside the set keeps its 1000.
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMadolche);
  Card plain = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(field).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetDefense(), 1500);
  EXPECT_EQ(plain.GetAttack(), 1000);
  // Taken back before it resolves, it shuffles nothing.
  Card again = board.Place(me, LOCATION_HAND, kField);
  // This monster arrives after the first field spell has done its shuffle, so just the second
  // activation could move it. That one is returned to the hand while it waits, and the monster
  // must stay where it is.
  Card left = board.Place(me, LOCATION_GRAVE, kMadolche);
  board.Activate(again).Meanwhile([&] { Duel::SendtoHand(again, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
  // With an empty Graveyard it is activated all the same.
  Board empty;
  EXPECT_TRUE(empty.CanActivate(empty.Place(me, LOCATION_HAND, kField)));
}

// A Madolche monster's effect that shuffles your monsters from the Graveyard may send any of them
// to the hand instead; they are shown once.
TEST(Madolche, TheFieldSpellDivertsAMadolcheMonstersShuffleToTheHand) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card shuffler = board.Place(me, LOCATION_MZONE, kMadolche);
  // Gives the plain monster an ignition effect that shuffles its player's whole Graveyard. The
  // field spell looks at whose effect makes the shuffle, so the shuffle has to come from a
  // Madolche monster and not from the test directly.
  Ignition(shuffler, LOCATION_MZONE)
      .SetOperation([](const Call& call) {
        Duel::SendtoDeck(Duel::GetFieldGroup(call.tp, LOCATION_GRAVE), SEQ_DECKSHUFFLE,
                         REASON_EFFECT);
      })
      .Register();
  Group grave = board.Fill(me, LOCATION_GRAVE, 3);
  // Two of the three are diverted: they go to the hand and the third still goes to the Deck.
  // Counting both places below shows that the replacement splits the group and does not take all
  // of it or none.
  board.Activate(shuffler).Yes().Choose({grave[0], grave[1]}).Resolve();
  int in_hand = 0;
  for (Card c : grave) {
    if (c.IsLocation(LOCATION_HAND)) {
      ++in_hand;
      EXPECT_TRUE(board.WasShown(c, opponent));
    }
  }
  EXPECT_EQ(in_hand, 2);
  EXPECT_EQ(grave.Filter([](Card c) { return c.IsLocation(LOCATION_DECK); }).size(), 1);

  // A Spell's shuffle is not diverted; the return rule, a monster's effect, is.
  Card shuffled = board.Place(me, LOCATION_GRAVE, Plain{});
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(shuffled, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(shuffled.IsLocation(LOCATION_DECK));
  // The opponent destroys the caller and its return rule would send it to the Deck. Since that
  // rule is a Madolche monster's effect, the field spell may divert it; with a single card to
  // move, no choice follows the Yes.
  Card returned = board.Place(me, LOCATION_MZONE, kCaller);
  board.Destroy(opponent, returned).Forced(returned).Yes().Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(returned, opponent));
}

TEST(Madolche, TheXyzShieldsAMadolcheMonsterFromOtherMonstersEffects) {
  // The Xyz monster is used on the opponent's turn, so its shield is not tied to its own player's
  // turn. The offer takes in the Xyz itself and the opponent's Madolche monster, but not the plain
  // one placed beside it.
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card material = board.Attach(xyz, kMadolche);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMadolche);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(xyz, 0).Choose({material}).Offering({xyz, theirs}).Choose({theirs}).Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  board
      .Do(
          me, [&](const Call&) { Duel::Destroy(theirs, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  board
      .Do(
          me, [&](const Call&) { Duel::Destroy(theirs, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));

  // A target turned face-down gets nothing, and the material stays spent.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_MZONE, kXyz);
  Card spent = hidden.Attach(second, kMadolche);
  Card mine = hidden.Place(me, LOCATION_MZONE, kMadolche);
  hidden.Activate(second, 0)
      .Choose({spent})
      .Choose({mine})
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before the destruction, so being face-down cannot be the reason the monster is
  // lost: it has no shield because it was face-down when the effect resolved.
  Duel::ChangePosition(mine, POS_FACEUP_ATTACK);
  EXPECT_EQ(second.GetOverlayCount(), 0);
  // The destroyed monster is a Madolche card going to my Graveyard, which makes the Xyz offer its
  // shuffle; the script has to decline it.
  hidden
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(mine, REASON_EFFECT); }, TYPE_MONSTER)
      .Decline(second)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(Madolche, TheXyzShufflesFromEitherGraveyardWhenAMadolcheCardOfYoursGoesThere) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card mine = board.Place(me, LOCATION_GRAVE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, Plain{});
  Card sent = board.Place(me, LOCATION_HAND, kMadolcheSpell);
  board.SendToGrave(me, sent).Trigger(xyz).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  // Once per turn by name; an opponent's Madolche card does not count.
  Card again = board.Place(me, LOCATION_HAND, kMadolcheSpell);
  board.SendToGrave(me, again).NeverOffering(xyz).Resolve();
  Board other;
  Card second = other.Place(me, LOCATION_MZONE, kXyz);
  // Gives the shuffle a possible target, so the missing offer comes from whose Madolche card was
  // sent.
  other.Place(me, LOCATION_GRAVE, Plain{});
  Card foreign = other.Place(opponent, LOCATION_HAND, kMadolcheSpell);
  other.SendToGrave(opponent, foreign).NeverOffering(second).Resolve();
}

// Summoned together, those still face-up on the field go back in the End Phase.
TEST(Madolche, TheParadeSummonsManyAndShufflesThoseThatStayed) {
  Board board;
  Card parade = board.Place(me, LOCATION_HAND, kParade);
  Group summoned = board.Fill(me, LOCATION_HAND, 3, kMadolche);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(parade).Choose(summoned).Resolve();
  for (Card c : summoned) EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  // The three summoned cards take three different ways: the first is back in the hand before the
  // End Phase, the second stays and is shuffled, and the third is held on the field by the
  // replacement below.
  Card gone = summoned.GetFirst();
  board.SendToHand(opponent, gone).Resolve();
  // Whenever it would go to the Deck, its player gains 100 Life Points instead.
  Card held = summoned[2];
  // The Life Points act as a counter: each attempt to send this card to the Deck adds 100 instead.
  // One End Phase gives 8100, and a second attempt on the next turn would show as 8200.
  Watcher(held, EFFECT_SEND_REPLACE)
      .SetTarget([](const Call& call) { return call.Handler().GetDestination() == LOCATION_DECK; })
      .SetOperation([](const Call& call) { Duel::Recover(call.tp, 100, REASON_EFFECT); })
      .Register();
  board.EndTurn().Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(summoned[1].IsLocation(LOCATION_DECK));
  ASSERT_TRUE(held.IsLocation(LOCATION_MZONE));
  ASSERT_EQ(Duel::GetLP(me), 8100);
  // The End Phase of the turn is the only one: one that could not be shuffled there stays.
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

// A card whose summon step fails stays in the hand unmarked: the End Phase leaves it there.
TEST(Madolche, TheParadeShufflesNoCardThatItCouldNotSummon) {
  Board board;
  board.Place(me, LOCATION_SZONE, 23516703, {.position = POS_FACEUP});  // two summons a turn
  Card parade = board.Place(me, LOCATION_HAND, kParade);
  Group chosen = board.Fill(me, LOCATION_HAND, 3, kMadolche);
  board.Activate(parade).Choose(chosen).Resolve();
  Group held = chosen.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); });
  // Three are chosen and two may be summoned, so one must be left over. The assertion stops the
  // test here if that setup does not hold, as GetFirst below needs a card to read.
  ASSERT_EQ(held.size(), 1);
  board.EndTurn().Resolve();
  EXPECT_TRUE(held.GetFirst().IsLocation(LOCATION_HAND));
  EXPECT_EQ(chosen.Filter([](Card c) { return c.IsLocation(LOCATION_DECK); }).size(), 2);
}

// The Caller's and the Parade's summons from the hand are declared for no player: here the cards
// are the opponent's.
TEST(Madolche, TheSummonsFromTheHandAreDeclaredForNoPlayer) {
  {
    // The effects belong to the opponent, yet the declaration must name PLAYER_0, so one that
    // copied the activating player would be caught. In the second block the inspection comes
    // before the choice, as the cards are picked at resolution.
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, kMadolche);
    board.Summon(caller)
        .Trigger(caller, 1)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card parade = board.Place(opponent, LOCATION_HAND, kParade);
    Card summoned = board.Place(opponent, LOCATION_HAND, kMadolche);
    board.Activate(parade)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Choose({summoned})
        .Resolve();
  }
}

}  // namespace
