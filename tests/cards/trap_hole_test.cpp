#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kNegating = 1005587, kShuffling = 2055403, kAdjacent = 10529441,
                   kLightDark = 11593137, kLock = 12755462, kHighLevel = 28654932,
                   kStrong = 29401950, kFresh = 29616929;

const Plain kEffect = {.type = TYPE_EFFECT};

// The player Special Summons them at once, by an effect.
Play SummonTogether(Board& board, Player player, Group monsters, Position position = POS_FACEUP) {
  return board.Do(player, [monsters, position](const Call& call) {
    Duel::SpecialSummon(monsters, call.tp, {.position = position});
  });
}

// Each player Special Summons their own monster by one effect of `first`'s, `first`'s monster
// first.
Play SummonEach(Board& board, Player first, Card firsts, Card seconds) {
  return board.Do(first, [firsts, seconds](const Call& call) {
    Duel::SpecialSummonStep(firsts, call.tp);
    Duel::SpecialSummonStep(seconds, call.Opponent());
    Duel::SpecialSummonComplete();
  });
}

// A monster in the hand whose quick effect on the field gains its player 500 Life Points.
Card QuickInHand(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_HAND, kEffect);
  Quick(monster, LOCATION_MZONE).Does(action::Recover(500)).Register();
  return monster;
}

TEST(TrapHole, TheNegatingHoleTakesTheChosenOneOfTheStrongMonsters) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kNegating);
  Card exact = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 2000});
  Card chosen = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 2500});
  Card weak = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 1999});
  SummonTogether(board, opponent, Group::FromCards({exact, chosen, weak}))
      .Respond(hole)
      .Offering({exact, chosen})
      .Choose({chosen})
      .Resolve();
  EXPECT_TRUE(chosen.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(exact.IsLocation(LOCATION_MZONE) && !exact.IsDisabled());
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));

  // Not my own summons, and not a monster that cannot be negated.
  Card again = board.Place(me, LOCATION_SZONE, kNegating);
  Card mine = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 3000});
  board.SummonByEffect(mine).NeverOffering(again).Resolve();
  Card plain = board.Place(opponent, LOCATION_HAND, {.attack = 3000});
  board.SummonByEffect(plain).NeverOffering(again).Resolve();
}

TEST(TrapHole, TheNegatingHoleDestroysOnlyWhatItNegated) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kNegating);
  Card monster = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 2000});
  board.Affect(monster, EFFECT_IMMUNE_EFFECT, [](Effect, Effect te) { return te.IsTrapEffect(); });
  board.SummonByEffect(monster).Respond(hole).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// Where both players summon at once, whichever first, only the monster that the opponent summoned
// is answered.
TEST(TrapHole, TheNegatingAndShufflingHolesTakeOnlyWhatTheOpponentSummonedOfAJointSummon) {
  for (Player first : {me, opponent}) {
    SCOPED_TRACE(first == me ? "mine first" : "theirs first");
    {
      Board board;
      Card hole = board.Place(me, LOCATION_SZONE, kNegating);
      Card mine = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 3000});
      Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .attack = 3000});
      auto [firsts, seconds] = first == me ? std::pair(mine, theirs) : std::pair(theirs, mine);
      SummonEach(board, first, firsts, seconds).Respond(hole).Resolve();
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && !mine.IsDisabled());
    }
    Board board;
    Card hole = board.Place(me, LOCATION_SZONE, kShuffling);
    Card mine = board.Place(me, LOCATION_HAND, Plain{});
    Card theirs = board.Place(opponent, LOCATION_HAND, Plain{});
    auto [firsts, seconds] = first == me ? std::pair(mine, theirs) : std::pair(theirs, mine);
    SummonEach(board, first, firsts, seconds).Respond(hole).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 7000);
  }
}

// The opponent's monster in the second Main Monster Zone activates its effect.
TEST(TrapHole, TheAdjacentHoleTakesTheMonsterAndItsNeighbours) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kAdjacent);
  Card left = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 0});
  Card monster = QuickInHand(board, opponent);
  Card right = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  Card far = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 3});
  Card behind = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.sequence = 1});
  Card aside = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.sequence = 0});
  Card extra = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION}, {.sequence = 0});
  Card mine = board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 3});  // in its column
  EXPECT_FALSE(board.CanActivate(hole));
  board.SummonByEffect(monster, {}).InZone(1).Resolve();
  ASSERT_EQ(monster.GetSequence(), 1);
  Group gone = Group::FromCards({monster, left, right, behind, extra});
  board.Activate(monster)
      .Respond(hole)
      .Inspect([gone] {
        ExpectDeclared(2, CATEGORY_DESTROY, gone, PLAYER_0);
        EXPECT_EQ(Duel::GetOperationInfo(2, CATEGORY_DESTROY)->count, 5);
      })
      .Resolve();
  for (Card card : gone) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE)) << card.GetSequence();
  for (Card stays : {far, aside, mine}) EXPECT_TRUE(stays.IsOnField());
  // Not against an effect activated from the hand.
  Card again = board.Place(me, LOCATION_SZONE, kAdjacent);
  Card hand = board.Place(opponent, LOCATION_HAND, kEffect);
  Quick(hand, LOCATION_HAND).Does(action::Recover(500)).Register();
  board.Activate(hand).NeverOffering(again).Resolve();
}

// What befalls the activating monster while the Trap waits: turned face-down and up, it is still
// the monster that activated, and falls with its neighbour; taken, it falls alone, since no card of
// the opponent's is next to it then; banished and returned, it is a new card, and nothing falls.
TEST(TrapHole, TheAdjacentHoleTakesOnlyTheMonsterThatActivated) {
  struct Case {
    WhileItWaits befalls;
    bool monster_falls, neighbour_falls;
  };
  for (auto [befalls, monster_falls, neighbour_falls] : {Case{kTurnedFaceDownAndUp, true, true},
                                                         {kTaken, true, false},
                                                         {kBanishedAndReturned, false, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card hole = board.Place(me, LOCATION_SZONE, kAdjacent);
    Card monster = QuickInHand(board, opponent);
    Card neighbour = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
    board.SummonByEffect(monster, {}).InZone(1).Resolve();
    board.Activate(monster).Respond(hole).Meanwhile([&] { befalls.befalls(monster); }).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), monster_falls);
    EXPECT_EQ(neighbour.IsLocation(LOCATION_GRAVE), neighbour_falls);
  }
}

TEST(TrapHole, TheAdjacentHoleAgainstAnExtraMonsterZone) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kAdjacent);
  Card monster = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Quick(monster, LOCATION_MZONE).Does(action::Recover(500)).Register();
  Card below = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 1});
  Card beside = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  Card behind = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.sequence = 1});
  board.SummonByEffect(monster).InZone(5).Resolve();
  ASSERT_TRUE(monster.IsInExtraMZone());
  board.Activate(monster).Respond(hole).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(below.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(beside.IsOnField() && behind.IsOnField());
}

// Its own player's summons too, and only as the first link.
TEST(TrapHole, TheLightAndDarkHoleNegatesTheSummon) {
  for (auto [attribute, offered] :
       {std::pair(ATTRIBUTE_LIGHT, true), {ATTRIBUTE_DARK, true}, {ATTRIBUTE_EARTH, false}}) {
    Board board;
    Card hole = board.Place(me, LOCATION_SZONE, kLightDark);
    Card monster = board.Place(me, LOCATION_HAND, {.attribute = attribute});
    if (!offered) {
      board.Summon(monster).NeverOffering(hole).Resolve();
      continue;
    }
    board.Summon(monster).Respond(hole).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED) && monster.IsFaceup());
    EXPECT_EQ(Duel::GetLP(me), 6000);
  }
  Board board({.turn_player = opponent});
  Card hole = board.Place(me, LOCATION_SZONE, kLightDark);
  Card first =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(first, EVENT_SUMMON).Does(action::Recover(100)).Register();
  Card monster = board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  board.Summon(monster).Respond(first).NeverOffering(hole).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// The lock on Trap Cards is set for the chain that answers the summon. Where no chain follows
// it, the lock is over with the summon's window, and no later chain is bound by it.
TEST(TrapHole, TheLockSetOutsideAChainBindsNoLaterChain) {
  Board board;
  Card lock = board.Place(me, LOCATION_HAND, kLock);
  board.Summon(lock).Resolve();
  Card later = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card mine = board.PlaceQuick(me, TYPE_SPELL, action::Recover(100));
  board.Activate(mine).Respond(later).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(TrapHole, TheLockKeepsTrapsFromItsSummonAndHolesFromEverySummon) {
  Board board;
  Card lock = board.Place(me, LOCATION_HAND, kLock);
  Card hole = board.Place(opponent, LOCATION_SZONE, kStrong);
  Card trap = board.PlaceQuick(opponent);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // A monster's effect may answer it; no Trap Card may until that chain is over.
  board.Summon(lock)
      .NeverOffering(hole)
      .Respond(quick)
      .NotYet(trap)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // On the field it stops the Trap Holes alone, for either player's summon, those made while a
  // chain resolves included.
  Card high = board.Place(me, LOCATION_SZONE, kHighLevel);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(other, EVENT_SPSUMMON_SUCCESS).Does(action::Recover(100)).Register();
  Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
  board.SummonByEffect(theirs).NeverOffering(high).Respond(other).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
  Card flipped =
      board.Place(me, LOCATION_MZONE, {.attack = 2000}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flipped).NeverOffering(hole).Resolve();

  Duel::SendtoGrave(lock, REASON_RULE);
  Card last = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
  board.SummonByEffect(last).Respond(high).Resolve();
  EXPECT_TRUE(last.IsLocation(LOCATION_REMOVED));
}

TEST(TrapHole, TheShufflingHoleReturnsWhatCameFromTheHandOrExtraDeck) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kShuffling);
  Card hand = board.Place(opponent, LOCATION_HAND, Plain{});
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card grave = board.Place(opponent, LOCATION_GRAVE, Plain{});
  SummonTogether(board, opponent, Group::FromCards({hand, extra, grave})).Respond(hole).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  Card again = board.Place(me, LOCATION_SZONE, kShuffling);
  Card deck = board.Place(opponent, LOCATION_DECK, Plain{});
  board.SummonByEffect(deck).NeverOffering(again).Resolve();
  Card mine = board.Place(me, LOCATION_HAND, Plain{});
  board.SummonByEffect(mine).NeverOffering(again).Resolve();
}

TEST(TrapHole, TheShufflingHoleSparesWhatLeftMeanwhile) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kShuffling);
  Card first = board.Place(opponent, LOCATION_HAND, Plain{});
  Card second = board.Place(opponent, LOCATION_HAND, Plain{});
  Duel::SetLP(opponent, 3000);  // the loss is counted from its own player's Life Points
  SummonTogether(board, opponent, Group::FromCards({first, second}))
      .Respond(hole)
      .Meanwhile([&] {
        Duel::SendtoHand(first, REASON_EFFECT);
        Duel::SpecialSummon(first, opponent);
      })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// Either player's summon; only face-up Effect monsters of Level 5 or more.
TEST(TrapHole, TheHighLevelHoleBanishesFaceupEffectMonstersOfLevelFiveOrMore) {
  for (Player summoner : {opponent, me}) {
    Board board;
    Card hole = board.Place(me, LOCATION_SZONE, kHighLevel);
    Card taken = board.Place(summoner, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
    Card low = board.Place(summoner, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 4});
    Card normal = board.Place(summoner, LOCATION_HAND, {.level = 5});
    SummonTogether(board, summoner, Group::FromCards({taken, low, normal})).Respond(hole).Resolve();
    EXPECT_TRUE(taken.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(low.IsOnField() && normal.IsOnField());
  }
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kHighLevel);
  Card hidden = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
  SummonTogether(board, opponent, hidden, POS_FACEDOWN_DEFENSE).NeverOffering(hole).Resolve();
}

// A summoned monster that went to the Graveyard as the cost of its own trigger before the Trap
// could answer has left the field: it is not banished from the Graveyard, alone it is not answered,
// and a monster of the same summon that stayed is still banished.
TEST(TrapHole, TheHighLevelHoleLeavesAMonsterThatWentOnBeforeItCouldAnswer) {
  for (bool with_another : {true, false}) {
    SCOPED_TRACE(with_another ? "with another" : "alone");
    Board board;
    Card hole = board.Place(me, LOCATION_SZONE, kHighLevel);
    const Plain high = {.type = TYPE_EFFECT, .level = 5};
    Card gone = board.Place(opponent, LOCATION_HAND, high);
    Card stays = board.Place(opponent, LOCATION_HAND, high);
    board.MovesItselfOn(gone, EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
    Play play = SummonTogether(board, opponent, with_another ? gone + stays : Group(gone));
    (void)play.Trigger(gone);
    if (!with_another) {
      play.NeverOffering(hole).Resolve();
      continue;
    }
    play.By(me).Respond(hole).Resolve();
    EXPECT_TRUE(gone.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(stays.IsLocation(LOCATION_REMOVED));
  }
}

// What befalls the summoned monster while the link waits: turned face-down and up, or taken, it is
// still bound to the link and still the opponent's summon, and each hole takes it; banished and
// returned, it is a new card that no hole touches, and the shuffling hole costs nothing.
TEST(TrapHole, TheBindingHolesTakeWhatTheLinkStillHolds) {
  struct Case {
    WhileItWaits meanwhile;
    bool taken;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    struct Hole {
      Passcode code;
      Location there;
    };
    for (Hole hole : {Hole{kHighLevel, LOCATION_REMOVED},
                      {kStrong, LOCATION_REMOVED},
                      {kShuffling, LOCATION_DECK}}) {
      SCOPED_TRACE(hole.code);
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, hole.code);
      Card summoned =
          board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5, .attack = 2000});
      SummonTogether(board, opponent, summoned)
          .Respond(trap)
          .Meanwhile([&] { row.meanwhile.befalls(summoned); })
          .Resolve();
      EXPECT_EQ(summoned.IsLocation(hole.there), row.taken);
      EXPECT_EQ(summoned.IsLocation(LOCATION_MZONE), !row.taken);
      if (hole.code == kShuffling) {
        EXPECT_EQ(Duel::GetLP(me), row.taken ? 7000 : 8000);
      }
    }
  }
}

TEST(TrapHole, TheStrongHoleBanishesEveryMonsterWithFifteenHundred) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kStrong);
  Card exact = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  Card more = board.Place(opponent, LOCATION_HAND, {.attack = 2400});
  Card weak = board.Place(opponent, LOCATION_HAND, {.attack = 1499});
  SummonTogether(board, opponent, Group::FromCards({exact, more, weak})).Respond(hole).Resolve();
  EXPECT_TRUE(exact.IsLocation(LOCATION_REMOVED) && more.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(exact.GetReason() & REASON_DESTROY, REASON_DESTROY);
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));

  Card mine = board.Place(me, LOCATION_HAND, {.attack = 2000});
  Card again = board.Place(me, LOCATION_SZONE, kStrong);
  board.Summon(mine).NeverOffering(again).Resolve();
}

TEST(TrapHole, TheStrongHoleAnswersANormalOrFlipSummon) {
  Board board({.turn_player = opponent});
  Card hole = board.Place(me, LOCATION_SZONE, kStrong);
  Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = 1500});
  board.Summon(summoned).By(me).Respond(hole).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_REMOVED));

  Card again = board.Place(me, LOCATION_SZONE, kStrong);
  Card flipped =
      board.Place(opponent, LOCATION_MZONE, {.attack = 1800}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flipped).By(me).Respond(again).Resolve();
  EXPECT_TRUE(flipped.IsLocation(LOCATION_REMOVED));
}

TEST(TrapHole, TheFreshHoleNegatesAMonsterSpecialSummonedThisTurn) {
  Board board;
  Card hole = board.Place(me, LOCATION_SZONE, kFresh);
  Card monster = QuickInHand(board, opponent);
  board.SummonByEffect(monster).Resolve();
  board.Activate(monster).Respond(hole).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  Board normal({.turn_player = opponent});
  Card again = normal.Place(me, LOCATION_SZONE, kFresh);
  Card summoned = QuickInHand(normal, opponent);
  normal.Summon(summoned).Resolve();
  normal.Activate(summoned).NeverOffering(again).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

}  // namespace
