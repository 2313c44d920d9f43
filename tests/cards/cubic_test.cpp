/*
 * Plays short duels with five cards, each named by its passcode, and checks what they do. Each
 * test builds a Board, places cards on it and strings together a script: one opening action, the
 * answers expected in their order, and Resolve at the end. The results are then read through the
 * Card handles and through Duel. The Duel functions take no board, so scenarios are kept apart by
 * giving each one a Board in its own scope or loop pass. Scripted answers are part of the check,
 * since they say which effects and choices must come up and which must not.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kShield = 1218214;
constexpr Passcode kCall = 2434862;
constexpr Passcode kSeed = 15610297;
constexpr Passcode kGatherer = 20137754;
constexpr Passcode kTitan = 30270176;
constexpr CounterKind kCounter{0x1038};

// Only the archetype is set, and everything else is left at the defaults of Plain. The tests below
// show two of these: 1000 attack, and a name that differs from card to card when no code is given.
const Plain kCubic = {.setcodes = {SET_CUBIC}};

// ---- The seed monster

TEST(Cubic, TheSeedBecomesASpellAndBindsTheMonsterItBattled) {
  Board board;
  Card seed = board.Place(me, LOCATION_MZONE, kSeed);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1500});
  // The seed attacks a stronger monster and must still be on the field afterwards for its trigger
  // to move it. The loss is the full 1500, so the seed adds no attack of its own: 1500 - 0.
  board.Attack(seed, theirs).Trigger(seed).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1500);
  EXPECT_TRUE(seed.IsLocation(LOCATION_SZONE) && seed.IsType(TYPE_SPELL | TYPE_CONTINUOUS));
  EXPECT_EQ(theirs.GetCounter(kCounter), 1);
  EXPECT_TRUE(theirs.IsDisabled());
  // Only the turn player can declare attacks, so the turn has to pass first. Asked during my own
  // turn, CanAttack would be false for their monster even without the counter.
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanAttack(theirs));
  board.ToMainPhase2().Resolve();
  // Once the counter is gone, so are both rules.
  theirs.RemoveCounter(opponent, kCounter, 1, REASON_EFFECT);
  // The counter was taken off directly, outside any effect, so the board has to settle before the
  // end of the negation can be read.
  board.Settle().Resolve();
  EXPECT_FALSE(theirs.IsDisabled());
}

// Follows the way back. The seed first becomes a Spell through its battle trigger, then its
// activated effect in Main Phase 2 returns it to the Monster Zone. It must stop being a Spell on
// the way, and it cannot be activated again from there.
TEST(Cubic, TheSeedReturnsToTheMonsterZoneOnceAfterEachPlacing) {
  Board board;
  Card seed = board.Place(me, LOCATION_MZONE, kSeed);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(seed, theirs).Trigger(seed).Resolve();
  board.ToMainPhase2().Resolve();
  board.Activate(seed).Resolve();
  EXPECT_TRUE(seed.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(seed.IsType(TYPE_SPELL));
  EXPECT_FALSE(board.CanActivate(seed));
}

// Two ways to the same result, a seed that stays a monster and places no counter. With room for it
// the trigger is offered and may be declined, so it is optional. With all five zones taken it must
// not be offered at all.
TEST(Cubic, TheSeedStaysWhenDeclinedOrWithoutASpellZone) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "no free Spell & Trap Zone" : "declined");
    Board board;
    Card seed = board.Place(me, LOCATION_MZONE, kSeed);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (full) {
      board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      board.Attack(seed, theirs).NeverOffering(seed).Resolve();
    } else {
      board.Attack(seed, theirs).Decline(seed).Resolve();
    }
    EXPECT_TRUE(seed.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(theirs.GetCounter(kCounter), 0);
  }
}

// The counter and the move are separate outcomes. The battled monster goes to the hand after the
// trigger is activated but before it resolves, and the seed still becomes a Spell, with no counter
// placed.
TEST(Cubic, TheSeedBecomesASpellWithoutACounterWhenItsOpponentIsGone) {
  Board board;
  Card seed = board.Place(me, LOCATION_MZONE, kSeed);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(seed, theirs)
      .Trigger(seed)
      .Meanwhile([&] { Duel::SendtoHand(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(seed.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(theirs.GetCounter(kCounter), 0);
}

// While its link waits: the seed banished and returned is a new card and stays; the monster it
// battled banished and returned is a new card that gets no counter; taken, it is still the one.
TEST(Cubic, TheSeedBindsOnlyWhatIsStillInItsBattle) {
  // The first two fields say what happens while the link waits, and the last two what must be true
  // afterwards. seed_moves picks which of the two battling monsters the disturbance strikes.
  struct Case {
    bool seed_moves;
    Disturbance way;
    bool placed;
    int counters;
  };
  // Being put back breaks the tie to the battle for whichever card it happens to, while a change
  // of control does not. So {false, kTaken} is the one row that still ends with a counter.
  for (auto [seed_moves, way, placed, counters] :
       {Case{true, Disturbance::kPutBack, false, 0}, Case{false, Disturbance::kPutBack, true, 0},
        Case{false, Disturbance::kTaken, true, 1}}) {
    SCOPED_TRACE(testing::Message() << seed_moves << static_cast<int>(way));
    Board board;
    Card seed = board.Place(me, LOCATION_MZONE, kSeed);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(seed, theirs)
        .Trigger(seed)
        .Meanwhile([&] { Undergo(seed_moves ? seed : theirs, way); })
        .Resolve();
    EXPECT_EQ(seed.IsLocation(LOCATION_SZONE), placed);
    EXPECT_EQ(theirs.GetCounter(kCounter), counters);
  }
}

// ---- The Continuous Spell

TEST(Cubic, TheShieldSparesYouTheBattleDamageOfCubicMonstersOnly) {
  // The first pair spells out its type because the element type of a braced list is deduced from
  // it; the second is then converted to match. Both monsters have 1000 attack against 2000, so the
  // unprotected one costs 2000 - 1000 = 1000 and the Cubic one costs nothing.
  for (auto [plain, damage] : {std::pair(kCubic, 0), {Plain{}, 1000}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
    Card mine = board.Place(me, LOCATION_MZONE, plain);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(mine, theirs).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - damage);
  }
}

TEST(Cubic, TheShieldTradesACubicCardForADrawOncePerTurn) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
  Card other = board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
  Card plain = board.Place(me, LOCATION_HAND);
  // Index 1 selects the trade among the shield's effects. The hand holds only a card outside the
  // archetype at this point, so there is nothing to trade and the effect must be refused.
  EXPECT_FALSE(board.CanActivate(shield, 1));
  Card cubic = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_CUBIC}});
  // A second Cubic card stays in hand after the trade. The refusal of the other copy at the end
  // therefore comes from the shared use per turn and not from having nothing left to give.
  board.Place(me, LOCATION_HAND, kCubic);
  board.Activate(shield, 1).Choose(cubic).Resolve();
  EXPECT_TRUE(cubic.IsLocation(LOCATION_GRAVE) && plain.IsLocation(LOCATION_HAND));
  // Three cards were in hand: the plain one and two Cubic ones. One is discarded and one drawn, 3
  // - 1 + 1 = 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_FALSE(board.CanActivate(other, 1));
}

// The discard happens at resolution and is not paid as a cost. When the shield is destroyed while
// its link waits, the Cubic card must therefore still be in hand.
TEST(Cubic, TheShieldTradesNothingOnceItHasLeft) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
  Card cubic = board.Place(me, LOCATION_HAND, kCubic);
  board.Activate(shield, 1).Meanwhile([&] { Duel::Destroy(shield, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(cubic.IsLocation(LOCATION_HAND));
}

TEST(Cubic, TheShieldReturnsACubicMonsterFromTheGraveyard) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card monster = board.Place(me, LOCATION_GRAVE, kCubic);
  // This Spell is Cubic but no monster, and the next card is a monster but not Cubic. Neither may
  // be returned, which leaves one candidate, so the script needs no Choose.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_CUBIC}});
  board.Place(me, LOCATION_GRAVE);
  Card copy = board.Place(me, LOCATION_GRAVE, kShield);
  board.Activate(shield).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  // Gives the copy a monster to return, so that only the limit on uses can be what stops it.
  board.Place(me, LOCATION_GRAVE, kCubic);
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
}

// ---- The monster that fills the Graveyard

TEST(Cubic, TheGathererSendsACubicCardOnItsSummon) {
  // The card sent is a Trap, which shows that the archetype decides and not the card type. The
  // declined pass shows that the send is optional: the same card then stays in the Deck.
  for (bool accept : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kGatherer);
    Card sent = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CUBIC}});
    board.Place(me, LOCATION_DECK);
    if (accept) {
      board.Summon(card).Trigger(card).Resolve();
    } else {
      board.Summon(card).Decline(card).Resolve();
    }
    EXPECT_EQ(sent.IsLocation(LOCATION_GRAVE), accept);
  }
}

// An optional trigger can lose its chance when the summon is not the last thing to happen. Here
// the summoning effect goes on to deal with another card afterwards, and the trigger must still be
// offered.
TEST(Cubic, TheGathererSendsAfterASummonThatWasNotTheLastThingItsEffectDid) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kGatherer);
  Card sent = board.Place(me, LOCATION_DECK, kCubic);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(card, after).Trigger(card).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

TEST(Cubic, TheGathererGainsForEachNameOnceAMonsterWentToYourGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kGatherer);
  // Two cards share one name and must count once, and the Spell must not count. All of them are
  // placed straight into the Graveyard, which does not count as being sent there, so the effect is
  // not yet available.
  board.Place(me, LOCATION_GRAVE, {.code = 1000001});
  board.Place(me, LOCATION_GRAVE, {.code = 1000001});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(card));
  Card sent = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, sent).Resolve();
  board.Activate(card).Resolve();
  // Two different names lie in the Graveyard, the shared one and that of the destroyed monster.
  // Each is worth 200, so the gain is 2 * 200 = 400.
  EXPECT_EQ(card.GetAttack(), 1600 + 400);
  EXPECT_FALSE(board.CanActivate(card));  // once per turn
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), 1600);
  EXPECT_FALSE(board.CanActivate(card));  // nothing went there this turn
}

TEST(Cubic, TheGathererTurnedFaceDownMeanwhileGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kGatherer);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // It is turned face-up again before the attack is read, so a gain given to it while it was
  // face-down would show here.
  Duel::ChangePosition(card, POS_FACEUP_ATTACK);
  EXPECT_EQ(card.GetAttack(), 1600);
}

TEST(Cubic, TheGathererIgnoresTheOpponentsGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kGatherer);
  // A monster already lies in my Graveyard, so there is a name to count. What is missing is one
  // sent there this turn, as the destroyed monster goes to its owner's Graveyard instead.
  board.Place(me, LOCATION_GRAVE);
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
}

// ---- The Trap that calls the seed

TEST(Cubic, TheCallSummonsTheSeedAndTheAttackerBattlesItAtOnce) {
  // The opponent must be the turn player to attack. Two seeds are in the Deck so that a choice
  // comes up and the chosen one can be followed. Its own trigger is declined, which keeps it in
  // the Monster Zone for the check. The battle costs 1200 - 0, and it counts as the attacker's one
  // attack.
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCall);
  board.Place(me, LOCATION_DECK, kSeed);
  Card seed = board.Place(me, LOCATION_DECK, kSeed);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker).Respond(trap).Choose(seed).Decline(seed).Resolve();
  EXPECT_TRUE(seed.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1200);
  EXPECT_EQ(attacker.GetAttackedCount(), 1);
}

TEST(Cubic, TheCallIgnoresYourOwnAttacks) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCall);
  board.Place(me, LOCATION_DECK, kSeed);
  board.Attack(board.Place(me, LOCATION_MZONE)).NeverOffering(trap).Resolve();
}

// The summon does not depend on the battle. An attacker turned to Defense Position while the trap
// waits cannot go on attacking, so the seed arrives and no life points are lost.
TEST(Cubic, TheCallsSeedJustStandsWhenTheAttackerCanNoLongerAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCall);
  Card seed = board.Place(me, LOCATION_DECK, kSeed);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(attacker, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(seed.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// An attacker that left the battle is not made to battle the seed: banished and put back by its own
// trigger's cost before the call, or while the call waits, it is a new card; taken meanwhile, it is
// no longer the opponent's attacker.
TEST(Cubic, TheCallsSeedBattlesNoAttackerThatLeftTheBattle) {
  enum { kCameBackFirst, kCameBackWhileItWaits, kTakenWhileItWaits };
  for (int way : {kCameBackFirst, kCameBackWhileItWaits, kTakenWhileItWaits}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCall);
    Card seed = board.Place(me, LOCATION_DECK, kSeed);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
    // This case needs its trigger in place before the attack is declared, because the attacker has
    // to be gone and back before the trap is activated. The Meanwhile step below then does nothing
    // for it.
    if (way == kCameBackFirst) {
      board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
    }
    board.Attack(attacker)
        .Respond(trap)
        .Meanwhile([&] {
          if (way != kCameBackFirst)
            (way == kTakenWhileItWaits ? TakeIt : BanishAndReturn)(attacker);
        })
        .Resolve();
    EXPECT_TRUE(seed.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    // The opponent's life points are checked as well, since a taken attacker stands on my side and
    // a battle there could hurt either player.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_EQ(attacker.GetAttackedCount(), 0);
  }
}

TEST(Cubic, TheCallsGraveyardEffectNeedsTheOpponent2000Ahead) {
  for (auto [behind, offered] : {std::pair(1999, false), {2000, true}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, kCall);
    board.Place(me, LOCATION_DECK, kSeed);
    Duel::SetLP(me, 8000 - behind);
    EXPECT_EQ(board.CanActivate(trap), offered);
  }
}

TEST(Cubic, TheCallsGraveyardEffectBringsMoreSeedsOnlyWhenYouHadNoMonster) {
  struct Case {
    const char* what;
    bool mine, one_at_a_time;
    int seeds;
  };
  // The first seed comes in any case, and the further ones depend on my field. Unhindered that
  // makes 1 + 2 = 3. If only one monster may be summoned at a time, the second step can bring just
  // one, so 1 + 1 = 2. With a monster of mine already there it stays at 1.
  for (auto [what, mine, one_at_a_time, seeds] : {Case{"no monster of yours", false, false, 3},
                                                  {"under a rule of one at a time", false, true, 2},
                                                  {"a monster of yours", true, false, 1}}) {
    SCOPED_TRACE(what);
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, kCall);
    // One seed lies in each place the effect may draw from: Deck, Hand and Graveyard. The monster
    // placed for the opponent must not count as one of mine.
    Card first = board.Place(me, LOCATION_DECK, kSeed);
    Card second = board.Place(me, LOCATION_HAND, kSeed);
    Card third = board.Place(me, LOCATION_GRAVE, kSeed);
    board.Place(opponent, LOCATION_MZONE);
    if (mine) board.Place(me, LOCATION_MZONE);
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Duel::SetLP(me, 1000);
    // The scripts differ in what is asked. With a monster of mine there is no question about
    // further seeds, while the other two cases must answer Yes before choosing them.
    if (mine) {
      Card copy = board.Place(me, LOCATION_GRAVE, kCall);
      board.Activate(trap).Choose(first).Resolve();
      EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
    } else if (one_at_a_time) {
      board.Activate(trap).Choose(first).Yes().Choose(second).Resolve();
    } else {
      board.Activate(trap).Choose(first).Yes().Choose({second, third}).Resolve();
    }
    // Counts by code, so the other monster placed on my side in one of the cases is left out.
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kSeed); })),
              seeds);
    EXPECT_FALSE(board.CanActivate(trap));
  }
}

// ---- The monster revealed into play

TEST(Cubic, TheTitanIsSummonedByRevealingThreeHiddenCubicCardsOfDifferentNames) {
  struct Case {
    const char* what;
    bool public_card, same_name;
    bool summonable;
  };
  // One thing changes per row. A public card leaves only two hidden ones, and a repeated code
  // leaves only two names among three cards. The plain card added below is not Cubic and must not
  // make up the number.
  for (auto [what, public_card, same_name, summonable] :
       {Case{"three hidden names", false, false, true},
        {"a revealed card among them", true, false, false},
        {"two of one name", false, true, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card titan = board.Place(me, LOCATION_HAND, kTitan);
    board.Place(me, LOCATION_HAND, kCubic);
    Card second = board.Place(me, LOCATION_HAND, {.code = 1000002, .setcodes = {SET_CUBIC}});
    Card third = board.Place(me, LOCATION_HAND,
                             same_name ? Plain{.code = 1000002, .setcodes = {SET_CUBIC}} : kCubic);
    board.Place(me, LOCATION_HAND);
    if (public_card) board.Affect(third, EFFECT_PUBLIC);
    EXPECT_EQ(board.CanSpecialSummon(titan), summonable);
    if (!summonable) continue;
    // A fourth Cubic card joins the hand before Resolve, so there are more cards than needed and
    // the reveal is a real choice.
    board.SpecialSummon(titan)
        .Choose({second, third, board.Place(me, LOCATION_HAND, kCubic)})
        .Resolve();
  }
}

// A summon by another card's effect must leave it in the hand.
TEST(Cubic, TheTitanIsSummonedOnlyByItsOwnWay) {
  Board board;
  Card titan = board.Place(me, LOCATION_HAND, kTitan);
  board.SummonByEffect(titan).Resolve();
  EXPECT_TRUE(titan.IsLocation(LOCATION_HAND));
}

TEST(Cubic, TheTitanIsImmuneToActivatedMonsterEffectsOfUpTo3000OriginalAttack) {
  // The limit itself is included: 3000 is still immune and 3100 is not.
  for (auto [attack, immune] : {std::pair(0, true), {3000, true}, {3100, false}}) {
    SCOPED_TRACE(attack);
    Board board;
    Card titan = board.Place(me, LOCATION_MZONE, kTitan);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = attack});
    Quick(theirs, LOCATION_MZONE).Does(action::DestroyAll(Theirs(LOCATION_MZONE))).Register();
    // An effect that does nothing, activated only to give the opponent something to chain to.
    board.Do(me, [](const Call&) {}).Respond(theirs).Resolve();
    EXPECT_EQ(titan.IsLocation(LOCATION_MZONE), immune);
  }
}

TEST(Cubic, TheTitanAttacksAgainAfterDestroyingAMonster) {
  Board board;
  Card titan = board.Place(me, LOCATION_MZONE, kTitan);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(titan, first).Trigger(titan).Resolve();
  // The trigger on the first destruction allows this attack. It grants just one more, so the titan
  // cannot attack a third time.
  board.Attack(titan, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(titan));
}

TEST(Cubic, TheTitanTurnedFaceDownGetsNoSecondAttack) {
  Board board;
  Card titan = board.Place(me, LOCATION_MZONE, kTitan);
  Card first = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(titan, first)
      .Trigger(titan)
      .Meanwhile([&] { Duel::ChangePosition(titan, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again so that a leftover extra attack would be visible. Having been face-down
  // when the trigger resolved, the titan must not carry one.
  board.ChangePosition(me, titan, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(titan.IsHasEffect(EFFECT_EXTRA_ATTACK));
}

TEST(Cubic, TheTitanBurnsBothPlayersAtTheEndOfItsControllersTurnOnly) {
  Board board;
  board.Place(me, LOCATION_MZONE, kTitan);
  Card copy = board.Place(me, LOCATION_MZONE, kTitan);
  // Two titans are on the field, yet each player loses 3000 in all: 8000 - 3000 = 5000. The next
  // EndTurn closes the opponent's turn and must cost nothing more.
  board.EndTurn().Forced(copy).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
  EXPECT_EQ(Duel::GetLP(opponent), 5000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
}

// The Gatherer's send from the Deck is declared for no player: here it is the opponent's.
TEST(Cubic, TheGatherersSendIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kGatherer);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_CUBIC}});
  board.Summon(card)
      .Trigger(card)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// What is discarded or summoned at resolution is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Cubic, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // In each block the opponent uses the card, so a declaration made in its user's name would not
    // pass for PLAYER_0.
    SCOPED_TRACE("the shield's discard");
    Board board({.turn_player = opponent});
    Card shield = board.Place(opponent, LOCATION_SZONE, kShield, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_HAND, kCubic);
    board.Activate(shield, 1)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND); })
        .ChooseAny(1)
        .Resolve();
  }
  {
    SCOPED_TRACE("the call's seed from the Deck");
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kCall);
    Card seed = board.Place(opponent, LOCATION_DECK, kSeed);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1200});
    board.Attack(attacker)
        .Respond(trap)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(seed)
        .Decline(seed)
        .Resolve();
  }
  {
    SCOPED_TRACE("the call's seeds from the Graveyard");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_GRAVE, kCall);
    board.Place(opponent, LOCATION_DECK, kSeed);
    board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE);
    // Exactly 2000 behind my 8000, the least that lets the effect be activated. The opponent also
    // has a monster, so a single seed is summoned and one choice is enough.
    Duel::SetLP(opponent, 6000);
    board.Activate(trap)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE);
        })
        .ChooseAny(1)
        .Resolve();
  }
}
