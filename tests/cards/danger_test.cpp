/*
 * Plays short scripted duels with one archetype's cards and checks where each card ends up. A test
 * places cards on a Board, starts something with Activate, Attack, Do or EndTurn, queues the
 * prompts it expects and their answers on the Play it gets back, and calls Resolve before it
 * asserts. Calls to Duel act on the same duel directly, to stage a position or read the result.
 * Boards are built per test, or per loop pass, so nothing carries over between cases. Many tests
 * end by trying a second copy while its other needs are met, which leaves the turn limit as the
 * reason for a refusal.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kReviver = 16209941, kWeakener = 26302107, kReveal = 10312660, kDraw = 15083304,
                   kField = 23213239, kBounce = 25140659;
// No code is set, and cards made from this description count as different names. The tests that
// need three names depend on that; where two cards must share a name, both are given the same
// explicit code.
const Plain kDanger = {.setcodes = {SET_DANGER}, .race = RACE_FIEND};
const Plain kDangerSpell = {.type = TYPE_SPELL, .setcodes = {SET_DANGER}};

// The REASON_DISCARD bit is what makes this a discard. The same call with REASON_EFFECT alone is a
// plain send, which the discard triggers do not answer.
void Discard(Card card) { Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD); }

// The random pick decides: another card brings this one out with a draw, this one brings nothing.
TEST(Danger, TheGambleSummonsACopyOnlyWhenTheRandomPickIsAnotherCard) {
  // Both cards carry the same gamble, so both go through the same checks.
  for (Passcode code : {kReviver, kWeakener}) {
    bool summoned = false, discarded = false;
    // With two cards in hand the pick can go either way. Eight seeds give both outcomes a chance
    // to occur, and the check after the loop fails if either one did not, so neither branch can go
    // untested unnoticed.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << code << " seed " << seed);
      Board board({.seed = seed});
      Card monster = board.Place(me, LOCATION_HAND, code);
      Card other = board.Place(me, LOCATION_HAND);
      board.Activate(monster).Resolve();
      // The outcome is read from the board: the other card in the Graveyard means the pick fell on
      // it.
      if (other.IsLocation(LOCATION_GRAVE)) {
        summoned = true;
        EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
        EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);  // the draw
      } else {
        discarded = true;
        EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_HAND));
        // Two cards less the discarded one leave one, so this count also shows that nothing was
        // drawn.
        EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
      }
    }
    EXPECT_TRUE(summoned && discarded);
  }
}

TEST(Danger, TheGambleSummonsNothingWhenACopyIsPicked) {
  Board board;
  // With two copies as the whole hand, either pick has the activated card's name, so no seed is
  // needed. One is discarded, one stays in hand, and there is neither a summon nor a draw.
  Group copies =
      board.Place(me, LOCATION_HAND, kWeakener) + board.Place(me, LOCATION_HAND, kWeakener);
  board.Activate(copies[0]).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(Danger, TheGambleStillDiscardsWithNoRoomToSummon) {
  Board board;
  // Five monsters fill the zones. The activation must still be legal, and since the monster is the
  // one card in hand, the pick can fall on nothing else.
  board.Fill(me, LOCATION_MZONE, 5);
  Card monster = board.Place(me, LOCATION_HAND, kReviver);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(Danger, TheGambleNeedsAHiddenCardAndServesOnceAChain) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_HAND, kReviver);
  // A card that is already revealed cannot be shown as the activation asks. The effect is kept in
  // a variable so that it can be lifted again below, proving that it was the obstacle.
  Effect shown = board.Affect(monster, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(monster));
  shown.Reset();
  EXPECT_TRUE(board.CanActivate(monster));
  monster.RegisterFlagEffect(kReviver, RESET_CHAIN);  // as its cost leaves it
  EXPECT_FALSE(board.CanActivate(monster));
  // This effect does nothing. It is resolved so that a chain begins and ends, which clears the
  // RESET_CHAIN flag and frees the activation again.
  board.Do(me, [](const Call&) {}).Resolve();
  EXPECT_TRUE(board.CanActivate(monster));
}

TEST(Danger, TheReviverAnswersAnyDiscardOncePerTurn) {
  Board board;
  Group revivers =
      board.Place(me, LOCATION_HAND, kReviver) + board.Place(me, LOCATION_HAND, kReviver);
  Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
  // A Fiend outside the archetype. The Offering list below leaves it out, and also the discarded
  // reviver itself, which is in the Graveyard by then.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FIEND});
  Card second = board.Place(me, LOCATION_GRAVE, kDanger);
  // The opponent's effect does the discarding here, while the second discard below is a cost paid
  // on my side, so the trigger is tried with different players and reasons.
  board.Do(opponent, [&](const Call&) { Discard(revivers[0]); })
      .Trigger(revivers[0])
      .Offering({wanted, second})
      .Choose(wanted)
      .Inspect([wanted] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, Group(wanted), PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // A legal target, second, is still in the Graveyard, so the missing offer comes from the turn
  // limit. That limit is shared by name, since this is a different copy from the one that
  // triggered.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(revivers[1], REASON_COST | REASON_DISCARD); })
      .NeverOffering(revivers[1])
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Danger, TheReviverAnswersADiscardThatBanishesButNotAPlainSend) {
  for (bool banished : {true, false}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
    Play play = board.Do(me, [&](const Call&) {
      if (banished) {
        // The two branches cross reason and destination: a discard that ends up banished fires the
        // trigger, while a trip to the Graveyard without the discard reason does not.
        Duel::Remove(reviver, POS_FACEUP, REASON_EFFECT | REASON_DISCARD);
      } else {
        Duel::SendtoGrave(reviver, REASON_EFFECT);
      }
    });
    (banished ? play.Trigger(reviver).Choose(wanted) : play).Resolve();
    // The flag doubles as the expected result: true means the trigger ran and summoned the target,
    // false means the target never moved.
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), banished);
  }
}

// "If this card is discarded" answers a discard that more followed.
TEST(Danger, TheReviverAnswersADiscardFollowedByMore) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card other = board.Place(me, LOCATION_HAND);
  Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
  board
      .Do(me,
          [&](const Call&) {
            Discard(reviver);
            // BreakEffect separates the discard from what follows, so the discard is no longer the
            // last thing to happen when triggers are gathered. An optional effect worded with
            // "when" would miss its timing here.
            Duel::BreakEffect();
            Duel::SendtoGrave(other, REASON_EFFECT);
          })
      .Trigger(reviver)
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(Danger, TheReviverCanBeDeclinedAndSkipsItsOwnName) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  // This gives the trigger a legal target, so that it is offered and Decline has something to
  // refuse.
  Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
  board.Place(me, LOCATION_GRAVE, kReviver);
  board.Do(me, [&](const Call&) { Discard(reviver); }).Decline(reviver).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_GRAVE));
}

TEST(Danger, TheWeakenerTakesAThousandFromTheOpponentsFaceUpMonsters) {
  Board board;
  Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
  // An explicit 1500 leaves 500 after the loss of 1000. The other monsters keep the default attack
  // of 1000, so a wrongly applied loss would show on them too.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card hidden = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Do(opponent, [&](const Call&) { Discard(weakener); }).Trigger(weakener).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 500);
  EXPECT_EQ(mine.GetAttack(), 1000);
  // The monster is turned face-up after the effect has resolved and still has its full 1000: the
  // loss reaches the monsters that were face-up at resolution, not ones revealed later.
  Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
  EXPECT_EQ(hidden.GetAttack(), 1000);
  // A face-up opposing monster is still there, so the second copy is held back by the turn limit
  // and not by a lack of something to weaken.
  Card second = board.Place(me, LOCATION_HAND, kWeakener);
  board.Do(me, [&](const Call&) { Discard(second); }).NeverOffering(second).Resolve();
  // The loss lasts for the turn: 500 goes back to 1500 once it ends.
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1500);
}

TEST(Danger, TheWeakenerIsNotOfferedWithoutAFaceUpFoe) {
  Board board;
  Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
  // Each monster misses one half of the condition: mine is face-up but on the wrong side, the
  // opponent's is on the right side but face-down.
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Do(me, [&](const Call&) { Discard(weakener); }).NeverOffering(weakener).Resolve();
}

TEST(Danger, TheRevealSummonsTheOpponentsRandomPickUntilTheEndPhase) {
  Board board;
  // Joined into one group so that the same three cards can be chosen, checked as shown and
  // searched for the summoned one.
  Group three = board.Fill(me, LOCATION_DECK, 1, kDanger) +
                board.Fill(me, LOCATION_DECK, 1, kDanger) +
                board.Fill(me, LOCATION_DECK, 1, kDanger);
  board.Place(me, LOCATION_DECK, kDangerSpell);
  board.Place(me, LOCATION_DECK, {.race = RACE_FIEND});
  // Three more names that stay in the Deck. Thanks to them the second copy of the spell, tried
  // below, still has enough to reveal and is refused for the turn limit.
  board.Fill(me, LOCATION_DECK, 1, kDanger);
  board.Fill(me, LOCATION_DECK, 1, kDanger);
  board.Fill(me, LOCATION_DECK, 1, kDanger);
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  board.Activate(spell).Choose(three).Resolve();
  // The opponent's pick is random, so the test finds the summoned monster by its place instead of
  // naming it in advance. The assertion that follows guards the later GetFirst.
  Group out = three.Filter([](Card c) { return c.IsLocation(LOCATION_MZONE); });
  ASSERT_EQ(out.size(), 1u);
  for (Card c : three) EXPECT_TRUE(board.WasShown(c, opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReveal)));
  // The monster is sent to the Graveyard as the turn ends, which leaves my side empty.
  board.EndTurn().Resolve();
  EXPECT_TRUE(out.GetFirst().IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(Danger, TheRevealSparesAMonsterThatLeftAndCameBack) {
  Board board;
  Group three = board.Fill(me, LOCATION_DECK, 1, kDanger) +
                board.Fill(me, LOCATION_DECK, 1, kDanger) +
                board.Fill(me, LOCATION_DECK, 1, kDanger);
  board.Activate(board.Place(me, LOCATION_HAND, kReveal)).Choose(three).Resolve();
  Card out = three.Filter([](Card c) { return c.IsLocation(LOCATION_MZONE); }).GetFirst();
  // If nothing was summoned, the filtered group is empty and there is no card for the steps below
  // to move.
  ASSERT_TRUE(out);
  // Going to the hand and being summoned again starts a new stay on the field. The End Phase
  // clean-up belongs to the first stay, so it must pass over this card.
  board.SendToHand(me, out).Resolve();
  board.SummonByEffect(out).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(out.IsLocation(LOCATION_MZONE));
}

TEST(Danger, TheRevealNeedsThreeNamesAndStopsWhenTheyAreGone) {
  Board board;
  // The twins share a code and count as one name. With third that makes two names, one too few,
  // although three archetype monsters are in the Deck.
  Card twin = board.Place(me, LOCATION_DECK, {.code = 990100, .setcodes = {SET_DANGER}});
  board.Place(me, LOCATION_DECK, {.code = 990100, .setcodes = {SET_DANGER}});
  Card third = board.Place(me, LOCATION_DECK, kDanger);
  Card spell = board.Place(me, LOCATION_HAND, kReveal);
  EXPECT_FALSE(board.CanActivate(spell));
  Card fourth = board.Place(me, LOCATION_DECK, kDanger);
  // Adding fourth made three names and the activation legal. Meanwhile acts between activation and
  // resolution, so the spell resolves with two names again and must leave the Deck's monsters
  // where they are.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoGrave(fourth, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK) && third.IsLocation(LOCATION_DECK));
}

TEST(Danger, TheDrawDiscardsTwoWithADangerCard) {
  Board board;
  Card kept = board.Place(me, LOCATION_HAND);
  Card danger = board.Place(me, LOCATION_DECK, kDanger);
  board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_DECK);
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  // One choice was in the Deck at activation and the other was in hand from the start: the discard
  // is chosen after the draw, from the whole hand.
  board.Activate(spell).Choose({danger, kept}).Resolve();
  EXPECT_TRUE(danger.IsLocation(LOCATION_GRAVE) && danger.IsReason(REASON_DISCARD));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  // One kept card plus three drawn makes four, and two discards leave two. The spell itself has
  // already left the hand.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDraw)));
}

TEST(Danger, TheDrawShufflesAwayAHandWithoutDanger) {
  Board board;
  Card kept = board.Place(me, LOCATION_HAND);
  Group drawn = board.Fill(me, LOCATION_DECK, 3);
  board.Activate(board.Place(me, LOCATION_HAND, kDraw)).Resolve();
  // The kept card and the three drawn make four cards without an archetype card among them, so the
  // whole hand goes back, and it is shown to the opponent first as proof.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK) && board.WasShown(kept, opponent));
  for (Card c : drawn) EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
}

TEST(Danger, TheDrawStopsAfterFewerThanThree) {
  // An empty starting Deck makes the three cards added below the whole Deck. Two are sent away
  // while the spell waits, so it can draw just one.
  Board board({.deck = 0});
  Card kept = board.Place(me, LOCATION_HAND);
  board.Fill(me, LOCATION_DECK, 3);
  board.Activate(board.Place(me, LOCATION_HAND, kDraw))
      .Meanwhile([] { Duel::SendtoGrave(Duel::GetDecktopGroup(me, 2), REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  // The kept card and the single drawn one. With fewer than three drawn, neither the discard nor
  // the return of the hand takes place.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

// A Danger monster discarded by the draw answers its own discard.
TEST(Danger, TheDrawFeedsTheReviversTrigger) {
  Board board;
  Card reviver = board.Place(me, LOCATION_DECK, kReviver);
  Card other = board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_DECK);
  Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
  // The first Choose answers the spell's discard, the second the trigger's target. The reviver
  // starts in the Deck, so it is drawn and discarded within the same resolution.
  board.Activate(board.Place(me, LOCATION_HAND, kDraw))
      .Choose({reviver, other})
      .Trigger(reviver)
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(Danger, TheFieldAvengesOnlyADangerMonsterDestroyedByBattle) {
  for (bool danger : {true, false}) {
    // The opponent holds the turn so that their monster can declare the attack.
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card mine = board.Place(me, LOCATION_MZONE, danger ? kDanger : Plain{.race = RACE_FIEND});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // 2000 attack beats the default 1000, so my monster is destroyed in both passes. The one
    // difference is whether it belongs to the archetype, and that decides whether the Field Spell
    // is offered.
    Play attack = board.Attack(attacker, mine);
    (danger ? attack.Trigger(field) : attack.NeverOffering(field)).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), danger);
  }
}

// An earlier link's cost banishes the attacker and returns it before the Field Spell is offered:
// it has left the battle, and the monster on the field is not the one that destroyed.
TEST(Danger, TheFieldDoesNotAvengeOnADestroyerThatMovedOn) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, kDanger);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card holder = board.Place(opponent, LOCATION_MZONE);
  ForcedTrigger(holder, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetCost([attacker](const Call& call) {
        // The cost can also be run as a probe that asks whether it could be paid. Moving the
        // attacker then would change the board before the link is really made, so a probe just
        // gets the answer true.
        if (!call.IsProbe()) BanishAndReturn(attacker);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
  board.Attack(attacker, mine).Forced(holder).NeverOffering(field).Resolve();
  EXPECT_TRUE(attacker.IsOnField());
}

TEST(Danger, TheFieldAvengingCanBeDeclined) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, kDanger);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The position is one in which the Field Spell may avenge, so the offer is made and refused, and
  // the attacker stays.
  board.Attack(attacker, mine).Decline(field).Resolve();
  EXPECT_TRUE(attacker.IsOnField());
}

TEST(Danger, TheFieldClearsEverythingAndLocksOtherSummons) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  // Two Spells and a Trap, to show that both kinds can pay the cost.
  Group cost = board.Place(me, LOCATION_GRAVE, kDangerSpell) +
               board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_DANGER}}) +
               board.Place(me, LOCATION_GRAVE, kDangerSpell);
  board.Place(me, LOCATION_GRAVE, kDanger);  // a monster: no cost
  Group field_cards = board.Place(me, LOCATION_MZONE) + board.Place(opponent, LOCATION_MZONE) +
                      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(field).Choose(cost).Resolve();
  for (Card c : cost) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // The second location argument counts the opponent's side, so zero means that both fields are
  // empty, the Field Spell included.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_ONFIELD, LOCATION_ONFIELD), 0);
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  // The lock is checked after its source has gone to the Graveyard. It stops my summons from
  // outside the archetype, allows those from within it, and leaves the opponent alone until the
  // turn ends.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kDanger)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(Danger, TheFieldsCostNeedsThreeNames) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  // Two cards with one code and a third make two names, and the last Spell is outside the
  // archetype. The opponent's monster gives the effect something to destroy, so the cost is what
  // fails.
  board.Place(me, LOCATION_GRAVE, {.code = 990200, .type = TYPE_SPELL, .setcodes = {SET_DANGER}});
  board.Place(me, LOCATION_GRAVE, {.code = 990200, .type = TYPE_SPELL, .setcodes = {SET_DANGER}});
  board.Place(me, LOCATION_GRAVE, kDangerSpell);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(field));
}

TEST(Danger, TheFieldCanDestroyItselfAloneAndServesOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Group spells = board.Fill(me, LOCATION_GRAVE, 1, kDangerSpell);
  // Six Spells in total: three pay the first cost and three remain, so the second copy is not
  // refused for want of a cost.
  for (int i = 0; i < 5; ++i) spells = spells + board.Fill(me, LOCATION_GRAVE, 1, kDangerSpell);
  // The Field Spell is the sole card on the field, and that is enough to destroy. The summon lock
  // still applies afterwards.
  board.Activate(field).Choose({spells[0], spells[1], spells[2]}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_FZONE, kField)));  // once per turn
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(Danger, TheBounceReturnsADangerMonsterAndAnother) {
  Board board({.turn_player = opponent});
  Card danger = board.Place(me, LOCATION_MZONE, kDanger);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(me, LOCATION_SZONE, kBounce);
  Card second = board.Place(me, LOCATION_SZONE, kBounce);
  board.Activate(trap).Choose(danger).Choose(theirs).Resolve();
  EXPECT_TRUE(danger.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));
  // A new pair of legal targets replaces the one just returned, so the second Trap is refused for
  // the turn limit.
  board.Place(me, LOCATION_MZONE, kDanger);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Danger, TheBounceNeedsAFaceUpDangerMonsterOfYoursAndAnother) {
  struct Case {
    Plain mine;
    Position position;
    bool other;
    bool offered;
  };
  // The first row meets all conditions. Each of the others breaks one: no second monster, mine
  // face-down, or mine outside the archetype.
  for (Case row : {Case{kDanger, POS_FACEUP_ATTACK, true, true},
                   Case{kDanger, POS_FACEUP_ATTACK, false, false},
                   Case{kDanger, POS_FACEDOWN_DEFENSE, true, false},
                   Case{{.race = RACE_FIEND}, POS_FACEUP_ATTACK, true, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, row.mine, {.position = row.position});
    // Being face-up and of the archetype, this monster would make the last two rows legal if an
    // opponent's monster could serve as the first target.
    board.Place(opponent, LOCATION_MZONE, kDanger);  // not mine
    if (!row.other) Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_MZONE), REASON_RULE);
    Card trap = board.Place(me, LOCATION_SZONE, kBounce);
    EXPECT_EQ(board.CanActivate(trap), row.offered);
  }
}

TEST(Danger, TheBounceTradesADiscardForADrawFromTheGraveyard) {
  Board board;
  Card bounce = board.Place(me, LOCATION_GRAVE, kBounce);
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_HAND, kDangerSpell);  // not a monster
  Card wanted = board.Place(me, LOCATION_GRAVE, kDanger);
  // The discard needs no Choose, as the reviver is the one archetype monster in hand. Being
  // discarded as a cost is enough to fire its trigger.
  board.Activate(bounce).Trigger(reviver).Choose(wanted).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE) && reviver.IsReason(REASON_COST));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // Sequence 0 is the bottom of the Deck, so the draw that follows does not take this card back.
  EXPECT_EQ(bounce.GetSequence(), 0);
  EXPECT_TRUE(bounce.IsLocation(LOCATION_DECK));
  // Two cards in hand, less the discarded reviver, plus one drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  board.Place(me, LOCATION_HAND, kDanger);
  // A monster to discard was just added, so this copy meets its cost and fails on the turn limit.
  Card again = board.Place(me, LOCATION_GRAVE, kBounce);
  EXPECT_FALSE(board.CanActivate(again));
}

// The bounce that left the Graveyard while its link waited, banished or banished and sent back as a
// new card, goes to no Deck, and nothing is drawn.
TEST(Danger, TheBounceThatLeftTheGraveyardWhileItsLinkWaitedDrawsNothing) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back);
    Board board;
    Card bounce = board.Place(me, LOCATION_GRAVE, kBounce);
    board.Place(me, LOCATION_HAND, kDanger);
    board.Activate(bounce)
        .Meanwhile([bounce, back] {
          Duel::Remove(bounce, POS_FACEUP, REASON_EFFECT);
          if (back) Duel::SendtoGrave(bounce, REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(bounce.IsLocation(back ? LOCATION_GRAVE : LOCATION_REMOVED));
    // The cost already took the one card in hand at activation, so a draw would show here as 1.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  }
}

TEST(Danger, TheBounceNeedsADangerMonsterToDiscardAndADraw) {
  Board board;
  Card bounce = board.Place(me, LOCATION_GRAVE, kBounce);
  // Each of these two meets half of the requirement: an archetype card that is no monster, and a
  // monster outside the archetype.
  board.Place(me, LOCATION_HAND, kDangerSpell);
  board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  EXPECT_FALSE(board.CanActivate(bounce));
  board.Place(me, LOCATION_HAND, kDanger);
  EXPECT_TRUE(board.CanActivate(bounce));
  // The cost can still be paid, but a player who cannot draw may not activate the effect at all.
  board.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(board.CanActivate(bounce));
}

}  // namespace

// The monster the reveal summons from the Deck is declared for no player, whoever uses the spell:
// here its user is the opponent.
TEST(Danger, TheRevealsSummonIsDeclaredForNoPlayer) {
  // With the opponent as user, a declaration that named the spell's user would differ from the
  // PLAYER_0 expected below.
  Board board({.turn_player = opponent});
  Group three = board.Fill(opponent, LOCATION_DECK, 1, kDanger) +
                board.Fill(opponent, LOCATION_DECK, 1, kDanger) +
                board.Fill(opponent, LOCATION_DECK, 1, kDanger);
  board.Fill(opponent, LOCATION_DECK, 3, kDanger);
  Card spell = board.Place(opponent, LOCATION_HAND, kReveal);
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Choose(three)
      .Resolve();
}
