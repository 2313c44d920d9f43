/*
 * Stages short duels for cards played mostly from the hand and checks when they are offered and
 * what they leave behind. A test lays out a fresh Board, sometimes has the opponent summon first,
 * and then starts an activation or an attack. The calls chained onto it script the answers, the
 * choices and what happens while an effect waits, and Resolve plays it all out. The results are
 * read from card locations, Life Points and whether another copy can still be activated. Because
 * many effects count summons or uses within a turn, the order of the setup steps is part of what
 * is tested.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kStoneWall = 12275533;
// The token this card makes is looked up below as kTributer + 1, so the two passcodes have to stay
// adjacent.
constexpr Passcode kTributer = 27204311;
constexpr Passcode kFiend = 19299793;
constexpr Passcode kAdventurerAide = 2563463;
constexpr Passcode kFairyLord = 26866984;
constexpr Passcode kSynchroCaller = 1980574;
constexpr Passcode kHalver = 28427869;

// The opponent Special Summons `count` plain monsters at once from the hand.
Group OpponentSummons(Board& board, int count, const Plain& plain = {}) {
  Group monsters;
  for (int i = 0; i < count; ++i) monsters.AddCard(board.Place(opponent, LOCATION_HAND, plain));
  // One SpecialSummon call takes the whole group, so the monsters arrive together, and the
  // opponent needs `count` free Monster Zones beforehand.
  board.Do(opponent, [=](const Call&) { Duel::SpecialSummon(monsters, opponent); }).Resolve();
  return monsters;
}

// Frees the opponent's zones for more summons. The summons already made still count for the turn:
// the tributer's test clears three monsters and yet reaches its total.
void ClearAway(Board& board, const Group& monsters) {
  board.SendToGrave(opponent, monsters).Resolve();
}

// Two Special Summons are one too few, and the Flip Summon of the set monster is the third that
// opens the card. Ending the turn closes it again, although the monsters are still there, so the
// count belongs to the turn and not to the field.
TEST(HandQuickSummons, TheWallCountsEachMonsterTheOpponentSummonedThisTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kStoneWall);
  Card flipped = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  OpponentSummons(board, 2);
  EXPECT_FALSE(board.CanActivate(c));
  board.Reposition(flipped).Resolve();
  EXPECT_TRUE(board.CanActivate(c));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(c));
}

// Three summons would be enough if the opponent had made them, so the refusal shows that the count
// looks at who summoned.
TEST(HandQuickSummons, MySummonsDoNotOpenTheWall) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kStoneWall);
  Group mine;
  for (int i = 0; i < 3; ++i) mine.AddCard(board.Place(me, LOCATION_HAND));
  board.Do(me, [=](const Call&) { Duel::SpecialSummon(mine, me); }).Resolve();
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(HandQuickSummons, TheWallIsImmuneToOtherCardsAndLosesDefenseEachStandby) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kStoneWall);
  // Three summons are the least that lets the wall be activated at all.
  OpponentSummons(board, 3);
  board.Activate(c).Resolve();
  ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  // The starting DEF is read from the card itself, so the checks depend only on the loss of 500 at
  // a time.
  int defense = c.GetDefense();
  // The first turn end leads into my Standby Phase and the second into the opponent's. Both take
  // 500, so the loss is not tied to one player's turns.
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetDefense(), defense - 500);
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetDefense(), defense - 1000);
}

// After three Special Summons, a Flip Summon and one more Special Summon, five summons were made
// but only four count, so the card stays closed. The next Special Summon is the fifth that counts
// and opens it.
TEST(HandQuickSummons, FlipSummonsDoNotCountTowardsTheTribute) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kTributer);
  Card flipped = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Group summoned = OpponentSummons(board, 3);
  board.Reposition(flipped).Resolve();
  OpponentSummons(board, 1);
  EXPECT_FALSE(board.CanActivate(c));
  // The flipped monster and four others fill all five zones, so some must go before another can be
  // summoned. Their leaving does not lower the count.
  ClearAway(board, summoned);
  OpponentSummons(board, 1);
  EXPECT_TRUE(board.CanActivate(c));
}

TEST(HandQuickSummons, TheTributedFaceUpMonstersMakeTheOpponentsToken) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kTributer);
  Card second = board.Place(me, LOCATION_HAND, kTributer);
  // With 0 ATK and 0 DEF these monsters meet the five summons needed without adding anything to
  // the token's stats.
  Group summoned = OpponentSummons(board, 5, {.attack = 0, .defense = 0});
  // Keeps the monsters in zones 0 and 1 and frees the other three, which makes room for the two
  // monsters placed next and for the token.
  ClearAway(board, summoned.Filter([](Card m) { return m.GetSequence() >= 2; }));
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 500});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 300});
  // Were this face-down monster tributed too, the token would have 6000 ATK and 3800 DEF, so the
  // sums below also prove that it was left out.
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000},
                            {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(c).Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE) && mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsControler(me));
  Group tokens = Duel::GetMatchingGroup(
      Own(opponent, LOCATION_MZONE).Where([](Card t) { return t.IsCode(kTributer + 1); }));
  ASSERT_EQ(tokens.size(), 1);
  Card token = tokens.GetFirst();
  // The token stands on the opponent's field but belongs to me, who summoned it.
  EXPECT_EQ(token.GetOwner(), me);
  // The token's ATK is 0 + 0 + 2000 + 1000 = 3000 and its DEF is 0 + 0 + 500 + 300 = 800, taken
  // from the face-up monsters of both sides.
  EXPECT_EQ(token.GetAttack(), 3000);
  EXPECT_EQ(token.GetDefense(), 800);
  // The five summons of this turn still stand, yet a second copy gets no use in the same turn.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(HandQuickSummons, TheTributerThatLeftTheHandMeanwhileMakesNoToken) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kTributer);
  Group summoned = OpponentSummons(board, 5);
  // The Tributes are paid on activation, before this step runs, so losing the card now cannot
  // bring them back. It only stops the summons that were to follow.
  board.Activate(c).Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(summoned.IsExists(&Card::IsOnField));  // the Tributes stand
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE, LOCATION_NONE), 0);
}

// The token is asked for as a LIGHT Rock Token of Level 11, the card's own data.
TEST(HandQuickSummons, TheTributerNeedsLeaveToSummonItsLightToken) {
  // WIND is the control: a bar on WIND tokens must not matter, which shows that the LIGHT case
  // fails because of the token's attribute and not because a bar exists.
  for (Attribute barred : {ATTRIBUTE_LIGHT, ATTRIBUTE_WIND}) {
    SCOPED_TRACE(barred);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kTributer);
    OpponentSummons(board, 5);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([barred](Effect, Card m) {
      return m.IsType(TYPE_TOKEN) && m.IsAttribute(barred);
    });
    EXPECT_EQ(board.CanActivate(c), barred != ATTRIBUTE_LIGHT);
  }
}

TEST(HandQuickSummons, TheFiendComesOutBesideAFiendTunerOrAnOpponentsSpecialSummon) {
  struct Row {
    Player holder;
    Plain monster;
    Lying lying;
    bool offered;
  };
  // The rows that expect no offer each miss one condition: not a Tuner, not a Fiend, face-down,
  // not Special Summoned, or not the opponent's. An opponent's Special Summoned monster counts
  // even when face-down, while my Fiend Tuner has to be face-up.
  const Row rows[] = {
      {me, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_FIEND}, {}, true},
      {me, {.type = TYPE_EFFECT, .race = RACE_FIEND}, {}, false},
      {me, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_ZOMBIE}, {}, false},
      {me,
       {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_FIEND},
       {.position = POS_FACEDOWN_DEFENSE},
       false},
      {opponent, {}, {.position = POS_FACEDOWN_DEFENSE, .summoned = SUMMON_TYPE_SPECIAL}, true},
      {opponent, {}, {.summoned = SUMMON_TYPE_NORMAL}, false},
      {me, {}, {.summoned = SUMMON_TYPE_SPECIAL}, false},
  };
  for (const Row& row : rows) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kFiend);
    board.Place(row.holder, LOCATION_MZONE, row.monster, row.lying);
    EXPECT_EQ(board.CanActivate(c), row.offered);
  }
}

TEST(HandQuickSummons, TheFiendBurnsForEachFireNameOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kFiend);
  Card copy = board.Place(me, LOCATION_HAND, kFiend);
  Card tuner =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_FIEND});
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  // The alias gives this monster the same name as `fire`, so the two count as one name for the
  // damage.
  board.Place(me, LOCATION_MZONE, {.alias = fire.GetCode(), .attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}, {.summoned = SUMMON_TYPE_SPECIAL});
  // Being Special Summoned, this monster also keeps the hand summon open once the tuner is gone.
  // The copy is therefore refused below because of the turn's use, not for want of a condition.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE},
              {.summoned = SUMMON_TYPE_SPECIAL});
  board.Activate(c).Trigger(c).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800);
  board.SendToGrave(me, Group(tuner)).Resolve();  // room for a second copy
  EXPECT_FALSE(board.CanActivate(copy));
  Card twin = board.Place(me, LOCATION_GRAVE, kFiend);
  // Here the copy reaches the field by another effect, which uses no hand summon, and still its
  // damage is not offered: that effect has its own limit for the turn.
  board.SummonByEffect(twin).NeverOffering(twin).Resolve();
}

TEST(HandQuickSummons, TheFiendAsSynchroMaterialSendsANormalTrap) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFiend);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER});
  // The Synchro Monster's Level has to equal the sum of the Levels of the two materials chosen
  // below.
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 8});
  Synchro::AddProcedure(synchro);
  // A Continuous Trap must not qualify. No Trap is chosen in the play because the Normal Trap is
  // the only one that does.
  Card lasting = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.SpecialSummon(synchro).Choose({c, tuner}).Trigger(c).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(lasting.IsLocation(LOCATION_DECK));
}

TEST(HandQuickSummons, TheAideComesOutToAnEmptyFieldOrBesideAnAdventurer) {
  for (int field : {0, 1, 2}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kAdventurerAide);
    if (field == 1) board.Place(me, LOCATION_MZONE);
    if (field == 2) board.Place(me, LOCATION_MZONE, TOKEN_ADVENTURER);
    // The opponent's monster stands there in all three cases, so the case with field 0 shows that
    // only my side has to be empty.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(c), field != 1);
    // The token still meets the condition after the first copy arrives, so only the turn's limit
    // can refuse the second. Starting from an empty field would prove nothing, since the first
    // copy would fill it.
    if (field == 2) {  // once a turn by name
      Card copy = board.Place(me, LOCATION_HAND, kAdventurerAide);
      board.Activate(c).Resolve();
      EXPECT_FALSE(board.CanActivate(copy));
    }
  }
}

TEST(HandQuickSummons, TheAideNegatesEvenMyOwnActivationWhileIHaveAnAdventurer) {
  for (bool token : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kAdventurerAide);
    if (token) board.Place(me, LOCATION_MZONE, TOKEN_ADVENTURER);
    Card trap = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
    if (!token) {
      board.Activate(trap).NeverOffering(c).Resolve();
      continue;
    }
    Card twin = board.Place(me, LOCATION_MZONE, kAdventurerAide);
    board.Activate(trap)
        .Respond(c)
        .Inspect([&] {
          // The first argument is the chain link: the trap is link 1 and the aide's answer link 2.
          // The aide's return to the Deck is declared as part of the effect, not paid as a cost.
          ExpectDeclared(2, CATEGORY_TODECK, Group(c), me);
          ExpectDeclared(2, CATEGORY_NEGATE, Group(trap), me);
          ExpectDeclared(2, CATEGORY_DESTROY, Group(trap), me);
        })
        .Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    // The token is still there and the twin is face-up, so only the turn's limit keeps it from
    // answering this second activation.
    board.Activate(board.PlaceQuick(me)).NeverOffering(twin).Resolve();
  }
}

// The card whose activation it negates is destroyed only while it is still where it activated.
TEST(HandQuickSummons, TheAideDestroysOnlyTheNegatedCardThatStayed) {
  for (const NegatedMonsterCase& row : kNegatedMonsterCases) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_MZONE, kAdventurerAide);
    board.Place(me, LOCATION_MZONE, TOKEN_ADVENTURER);
    NegateAMonsterThatMovesMeanwhile(board, c, row);
    // The aide goes back to the Deck in all the cases, whether or not the negated card was still
    // there to destroy.
    EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
  }
}

TEST(HandQuickSummons, TheAideThatLeftTheFieldMeanwhileNegatesNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kAdventurerAide);
  board.Place(me, LOCATION_MZONE, TOKEN_ADVENTURER);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(trap).Respond(c).Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  // The 100 points are gained because the negation depends on the aide still being on the field to
  // return. Once it has left, the whole effect does nothing.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(HandQuickSummons, TheFairyLordsFollowUpsDependOnTheTributes) {
  enum Ask { kNothing, kDestroyOnly, kDeclineThenDraw };
  struct Row {
    int tributes;
    bool opposing;
    Ask ask;
  };
  // One Tribute brings no follow-up, two allow a destruction, and three add a draw. The row with
  // two Tributes and no opposing card expects no question, since there is nothing to destroy.
  for (Row row : {Row{1, true, kNothing}, Row{2, true, kDestroyOnly}, Row{2, false, kNothing},
                  Row{3, true, kDeclineThenDraw}}) {
    SCOPED_TRACE(row.tributes);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kFairyLord);
    Group fairies;
    for (int i = 0; i < row.tributes; ++i) {
      fairies.AddCard(board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY}));
    }
    // This monster is no Tribute, and it stays on my field throughout.
    board.Place(me, LOCATION_MZONE);
    if (row.opposing) board.Place(opponent, LOCATION_MZONE);
    // With two opposing monsters the destruction needs a real choice. Without any, `theirs` is an
    // empty Card, which the check after the play skips.
    Card theirs = row.opposing ? board.Place(opponent, LOCATION_MZONE) : Card();
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
    // What may follow is declared as possible: a destruction of 1 opposing card, and 1 draw of 2.
    Play play = board.Activate(c).Choose(fairies).Inspect([&] {
      std::optional<OperationInfo> destroy = Duel::GetPossibleOperationInfo(1, CATEGORY_DESTROY);
      std::optional<OperationInfo> draw = Duel::GetPossibleOperationInfo(1, CATEGORY_DRAW);
      // The declaration depends on the number of Tributes alone: with two it is made even when the
      // opponent has no card to destroy.
      ASSERT_EQ(destroy.has_value(), row.tributes >= 2);
      ASSERT_EQ(draw.has_value(), row.tributes == 3);
      if (destroy) {
        EXPECT_EQ(destroy->count, 1);
        EXPECT_EQ(destroy->player, opponent);
        EXPECT_EQ(destroy->places(), LOCATION_ONFIELD);
      }
      if (draw) {
        EXPECT_EQ(draw->count, 1);
        EXPECT_EQ(draw->player, me);
        EXPECT_EQ(draw->param, 2);
      }
    });
    if (row.ask == kDestroyOnly) (void)play.Yes().Choose({theirs});
    // The answers are given in the order of the questions, destruction first and draw second.
    // Declining the first does not lose the second.
    if (row.ask == kDeclineThenDraw) (void)play.No().Yes();
    play.Resolve();
    ASSERT_TRUE(c.IsLocation(LOCATION_MZONE));
    if (theirs) {
      EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), row.ask == kDestroyOnly);
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE),
              hand + (row.ask == kDeclineThenDraw ? 2 : 0));
    // Once summoned this way, the card is banished instead of going to the Graveyard when it
    // leaves the field.
    board.Destroy(opponent, c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  }
}

TEST(HandQuickSummons, TheFairyLordTributesOnlyFairiesOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kFairyLord);
  Card second = board.Place(me, LOCATION_HAND, kFairyLord);
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Fill(opponent, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(c));
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  // This second Fairy is left over after the first summon, so the second copy is refused for the
  // turn's limit and not for lack of a Tribute.
  board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  board.Activate(c).Choose({fairy}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(HandQuickSummons, TheCallerSynchroSummonsWithItselfAndTheTargetInTheOpponentsMainPhase) {
  for (Player turn : {opponent, me}) {
    Board board({.turn_player = turn});
    Card c = board.Place(me, LOCATION_HAND, kSynchroCaller);
    Card partner = board.Place(me, LOCATION_MZONE, {.level = 4});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    // Level 6 is the partner's 4 plus the caller's own 2.
    Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
    Synchro::AddProcedure(synchro);
    // Level 7 could be made from the partner and the Level 3 Tuner, 4 + 3, but without the caller.
    // It must stay in the Extra Deck, because the caller has to be one of the materials.
    Card too_high = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 7});
    Synchro::AddProcedure(too_high);
    // With these a second copy would have a Synchro Monster to make, but not the turn's use.
    Card twin = board.Place(me, LOCATION_HAND, kSynchroCaller);
    // With the twin's Level 2 this makes the Level 5 monster below, and it also gives the first
    // copy a second possible target, so the partner has to be chosen.
    board.Place(me, LOCATION_MZONE, {.level = 3});
    Card five = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
    Synchro::AddProcedure(five);
    if (turn == me) {
      EXPECT_FALSE(board.CanActivate(c));
      continue;
    }
    board.Activate(c)
        .Choose({partner})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA); })
        .Resolve();
    EXPECT_FALSE(board.CanActivate(twin));
    ASSERT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSynchroSummoned());
    EXPECT_TRUE(synchro.GetMaterial().Equal(Group::FromCards({c, partner})));
    EXPECT_TRUE(too_high.IsLocation(LOCATION_EXTRA));
  }
}

TEST(HandQuickSummons, TheCallerStaysWithoutSynchroWhenItsTargetIsGone) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kSynchroCaller);
  Card partner = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  Synchro::AddProcedure(synchro);
  board.Activate(c)
      .Meanwhile([&] { Duel::ChangePosition(partner, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
}

TEST(HandQuickSummons, TheHalverAnswersOnlyAnAttackThatWouldHurt) {
  // An attack of 0 would deal no damage, so there is nothing to halve and the card is not offered.
  for (int attack : {2000, 0}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kHalver);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (attack == 0) {
      board.Attack(attacker).NeverOffering(c).Resolve();
      continue;
    }
    Card copy = board.Place(me, LOCATION_HAND, kHalver);
    board.Attack(attacker).Respond(c).NoLongerOffering(copy).Resolve();  // once a turn by name
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
    // The direct attack of 2000 is halved to 1000, and 8000 - 1000 = 7000.
    EXPECT_EQ(Duel::GetLP(me), 7000);
    EXPECT_FALSE(board.CanAttack(second));
  }
}

// An attacker of mine that the opponent took is theirs for it; a halver that left the hand while it
// waits rises not, and the damage is whole and the Battle Phase goes on.
TEST(HandQuickSummons, TheHalverAnswersABorrowedAttackerAndDoesNothingOnceItLeftTheHand) {
  for (bool discarded : {false, true}) {
    SCOPED_TRACE(discarded);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kHalver);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Duel::GetControl(attacker, opponent);
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    // The play is kept in a variable so that the discard can be added to its script in one of the
    // two cases only.
    Play play = board.Attack(attacker);
    (void)play.By(me).Respond(c);
    if (discarded)
      (void)play.Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT | REASON_DISCARD); });
    play.Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), !discarded);
    // The full 2000 leaves 6000, and the halved 1000 leaves 7000. The halving and the end of the
    // Battle Phase both hang on the halver's own summon.
    EXPECT_EQ(Duel::GetLP(me), discarded ? 6000 : 7000);
    EXPECT_EQ(board.CanAttack(second), discarded);
  }
}

TEST(HandQuickSummons, TheHalverTakesAnotherMonstersLevel) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHalver);
  board.Place(me, LOCATION_MZONE, {.level = 1});
  // A monster of the halver's own Level would change nothing, so the Level 1 monster is the only
  // one to copy and no choice is scripted.
  board.Place(me, LOCATION_MZONE, {.level = c.GetLevel()});
  board.Activate(c).Resolve();
  EXPECT_EQ(c.GetLevel(), 1);
  // At Level 1 the halver now differs from the other monster, so a target exists again and only
  // the turn's limit refuses it.
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(HandQuickSummons, TheHalverTurnedFaceDownMeanwhileKeepsItsLevel) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHalver);
  int level = c.GetLevel();
  board.Place(me, LOCATION_MZONE, {.level = 1});
  board.Activate(c).Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }).Resolve();
  // The halver is turned face-up again so that its Level can be read. It must be the Level noted
  // at the start, not the 1 it would have copied.
  board.Do(me, [&](const Call&) { Duel::ChangePosition(c, POS_FACEUP_ATTACK); }).Resolve();
  ASSERT_TRUE(c.IsFaceup());
  EXPECT_EQ(c.GetLevel(), level);
}

}  // namespace
