/*
 * Runs each numbered Xyz Monster, and the cards that read those numbers, through short scripted
 * duels and checks where cards, Life Points and stats end up. A test lays out a Board, queues an
 * action such as an activation, attack or destruction, chains the answers that the players give,
 * and lets Resolve play it out before it reads the result. The answers are given in the order in
 * which the duel asks for them, so a reordered script is another scenario. Boards share nothing: a
 * case that needs a fresh field makes a new one. Decoy cards stand beside the wanted ones so that
 * a filter that is too wide shows up.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// The numbered Xyz Monsters.
constexpr Passcode kTwoWay = 2419596, kReturner = 16259549, kCollector = 10666000,
                   kNegator = 29208536, kGuard = 1992816, kTokenSwarm = 10389142,
                   kTokenGuard = 1426714, kReflector = 21313376, kWarden = 23085002,
                   kBurner = 29669359, kDragonHandler = 2978414, kDrawer = 11411223,
                   kDeflector = 16037007, kBattleNegator = 2061963;
// kSummer is the odd one in this list: it is played from the hand, and its metatable holds no
// xyz_number, which EachCarriesItsNumber checks.
constexpr Passcode kRandomCaller = 29085954, kSummer = 20994205, kDragonPair = 28400508,
                   kSuccessorCaller = 23998625, kStripper = 16110708, kRanker = 26556950,
                   kMarkedWinner = 15862758, kCopier = 2407234, kFourCopier = 11522979,
                   kTaker = 12744567, kDifference = 20785975, kEquipper = 20563387;
// The cards that they name.
constexpr Passcode kSuccessor = 97403510, kCountsAsBase = 63767246, kTakerKey = 48739166,
                   kDifferenceKey = 94380860, kEquipperKey = 93568288;

// Puts the monster straight into a Monster Zone with `materials` blank cards under it, skipping
// the summoning procedure. Zero leaves it bare, which some effects here depend on: the Guard's
// attachment from the Graveyard and the Successor Caller's call both need a Number without
// material. Tests that care which card is detached place and attach by hand instead.
Card PlaceXyz(Board& board, Passcode code, int materials, Player player = me) {
  Card xyz = board.Place(player, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

// Each row is tried twice over: first with one proper material too few and near misses in its
// place, where the summon must be refused, then with the smallest and the largest number of proper
// materials, where it must go through with exactly those attached.
TEST(Number, EachProcedureTakesItsOwnMaterials) {
  struct Case {
    Passcode code;
    Plain material;
    // The smallest and the largest number of materials. They differ for the rows that accept a
    // range, such as 2 to 5 for kCollector; elsewhere the loop below runs the same count twice.
    int count, most;
    // Monsters of the right Level that still lack what the procedure asks for, such as a Level 8
    // monster without the Dragon race for kDragonHandler. Left empty where the Level is the whole
    // requirement.
    std::vector<Plain> wrong = {};
  };
  const Case cases[] = {
      {kTwoWay, {.level = 4}, 2, 2},
      {kReturner, {.level = 3}, 2, 2},
      {kCollector, {.level = 8}, 2, 5},
      {kNegator, {.level = 2}, 2, 5},
      {kGuard, {.level = 9}, 2, 2},
      {kTokenSwarm, {.level = 7}, 2, 2},
      {kTokenGuard, {.level = 3}, 2, 2},
      {kReflector, {.level = 5}, 2, 2},
      {kWarden, {.level = 8}, 2, 2},
      {kBurner, {.level = 5}, 2, 2},
      {kDragonHandler, {.race = RACE_DRAGON, .level = 8}, 2, 2, {{.level = 8}}},
      {kDrawer, {.level = 4}, 3, 3},
      {kDeflector, {.level = 7}, 2, 2},
      {kBattleNegator, {.level = 4}, 3, 3},
      {kRandomCaller, {.level = 1}, 2, 2},
      {kDragonPair, {.level = 8}, 2, 2},
      {kSuccessorCaller, {.level = 5}, 3, 3},
      {kStripper, {.attribute = ATTRIBUTE_LIGHT, .level = 9}, 3, 3, {{.level = 9}}},
      {kRanker, {.level = 11}, 2, 2},
      {kMarkedWinner, {.level = 13}, 5, 5},
      {kCopier, {.level = 4}, 3, 3},
      {kFourCopier, {.level = 5}, 4, 4},
      {kTaker, {.level = 5}, 3, 3},
      {kDifference, {.level = 5}, 3, 3},
      {kEquipper, {.level = 5}, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    {
      Board board;
      Card xyz = board.Place(me, LOCATION_EXTRA, c.code);
      // One short of the minimum, so the summon could succeed only if a near miss were accepted.
      // For kDragonHandler the field is one Level 8 Dragon, one Level 8 monster with no race
      // given, and one Level 9 Dragon.
      board.Fill(me, LOCATION_MZONE, c.count - 1, c.material);
      for (const Plain& plain : c.wrong) board.Place(me, LOCATION_MZONE, plain);
      // Copies the whole description and raises the Level alone, so race and attribute still fit
      // and the Level is the one reason for refusal.
      Plain other_level = c.material;
      ++other_level.level;
      board.Place(me, LOCATION_MZONE, other_level);
      EXPECT_FALSE(board.CanSpecialSummon(xyz));
    }
    for (int count : {c.count, c.most}) {
      Board board;
      Card xyz = board.Place(me, LOCATION_EXTRA, c.code);
      Group materials = board.Fill(me, LOCATION_MZONE, count, c.material);
      // kStandard names the regular procedure. Some Numbers, such as kStripper and kRanker, also
      // have an alternative one, which their tests select with index 0.
      board.SpecialSummon(xyz, Which::kStandard).Choose(materials).Resolve();
      EXPECT_TRUE(xyz.IsXyzSummoned());
      EXPECT_TRUE(xyz.GetOverlayGroup().Equal(materials));
      // An Xyz Monster's Rank equals the Level of its materials, so the table needs no separate
      // column for it.
      EXPECT_EQ(xyz.GetRank(), c.material.level);
    }
  }
}

TEST(Number, EachCarriesItsNumber) {
  // Numbers are not unique: kTwoWay and kTaker are both 101, kCopier and kFourCopier both 69. The
  // table is therefore keyed by passcode and must stay a list of pairs in that direction.
  const std::pair<Passcode, int> numbers[] = {{kTwoWay, 101},
                                              {kReturner, 49},
                                              {kCollector, 1},
                                              {kNegator, 45},
                                              {kGuard, 9},
                                              {kTokenSwarm, 42},
                                              {kTokenGuard, 48},
                                              {kReflector, 14},
                                              {kWarden, 68},
                                              {kBurner, 61},
                                              {kDragonHandler, 46},
                                              {kDrawer, 10},
                                              {kDeflector, 74},
                                              {kBattleNegator, 104},
                                              {kRandomCaller, 78},
                                              {kDragonPair, 97},
                                              {kSuccessorCaller, 53},
                                              {kStripper, 38},
                                              {kRanker, 84},
                                              {kMarkedWinner, 1000},
                                              {kCopier, 69},
                                              {kFourCopier, 69},
                                              {kTaker, 101},
                                              {kDifference, 103},
                                              {kEquipper, 80}};
  Board board;
  for (auto [code, number] : numbers) {
    SCOPED_TRACE(code);
    Card card = board.Place(me, LOCATION_EXTRA, code);
    EXPECT_EQ(card.GetMetatable().xyz_number, number);
    EXPECT_TRUE(card.IsSetCard(SET_NUMBER));
  }
  // The number is optional, and a card that is no Number leaves it unset rather than zero.
  EXPECT_FALSE(Duel::GetMetatable(kSummer)->xyz_number.has_value());
}

// ---- Material management

TEST(Number, TheDetachInsteadOfDestructionAsksAndNeedsAMaterial) {
  // First the offer is declined. The monster holds a material, so the replacement is possible, and
  // By(me) hands the question to its controller although the opponent is the one destroying.
  // Refusing must let the destruction go on.
  for (Passcode code : {kTwoWay, kReturner, kSuccessorCaller}) {
    SCOPED_TRACE(code);
    Board board;
    Card xyz = PlaceXyz(board, code, 1);
    board.Destroy(opponent, xyz).By(me).No().Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  }
  // Then it is accepted: the one material pays for the first destruction. The second finds nothing
  // left to detach, so it goes through with no answer scripted.
  for (Passcode code : {kTwoWay, kReturner, kSuccessorCaller}) {
    SCOPED_TRACE(code);
    Board board;
    Card xyz = PlaceXyz(board, code, 1);
    board.Destroy(opponent, xyz).By(me).Yes().Resolve();
    EXPECT_TRUE(xyz.IsOnField());
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_FALSE(xyz.IsOnField());
  }
}

TEST(Number, TheTwoWaySearchesAPartnerOfAnotherGraveyardMonster) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kTwoWay);
  // Once detached, this Level 4 Fiend lies in the Graveyard with a Level 4 Fiend of another name
  // waiting in the Deck, yet the script expects `dead` as the one target offered. The card just
  // detached must not serve as the model for the search.
  Card detached = board.Attach(xyz, {.code = 501, .race = RACE_FIEND, .level = 4});
  Card kept = board.Attach(xyz);
  Card dead = board.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA, .level = 3});
  Card partner = board.Place(me, LOCATION_DECK, {.race = RACE_AQUA, .level = 4});
  board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .level = 4});
  // Same race and Level as `partner` but with an attribute set apart, so it must not match. That
  // leaves a single card to find, and the script needs no choice for the search.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_AQUA, .level = 4});
  board.Activate(xyz)
      .Choose(detached)
      .Option(aux::Stringid(kTwoWay, 1))
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_DECK); })
      .Offering({dead})
      .Choose(dead)
      .Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(partner, opponent));
  EXPECT_TRUE(kept.IsLocation(LOCATION_OVERLAY));
  // `kept` is still attached, so a missing cost is not what stops a second use.
  EXPECT_FALSE(board.CanActivate(xyz));
}

// The Graveyard and the Deck hold the same name, so the search has no legal pair, and with no
// opposing monster the other option has no target either. Both options must be closed before
// activation is refused.
TEST(Number, TheTwoWayNeedsAPartnerOfAnotherName) {
  Board board;
  Card xyz = PlaceXyz(board, kTwoWay, 1);
  board.Place(me, LOCATION_GRAVE, {.code = 502, .level = 4});
  board.Place(me, LOCATION_DECK, {.code = 502, .level = 4});
  EXPECT_FALSE(board.CanActivate(xyz));
  // One opposing monster opens the attaching option, which is enough to make the whole effect
  // usable again.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(xyz));
}

// The player picks the target; it is attached only while it and the Xyz Monster are both still
// there.
TEST(Number, TheTwoWayAttachesATargetAndChecksItAtResolution) {
  // What leaves for the hand while the effect waits to resolve. Only with Nothing is the target
  // attached; with Target it ends in the hand, neither attached nor on the field; with Xyz it
  // stays on the field because there is nothing to attach it to.
  enum class Gone { Nothing, Target, Xyz };
  for (Gone gone : {Gone::Nothing, Gone::Target, Gone::Xyz}) {
    Board board;
    Card xyz = PlaceXyz(board, kTwoWay, 1);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    // A second candidate makes the target a real choice and must be left alone in every case.
    Card other = board.Place(opponent, LOCATION_MZONE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.Activate(xyz)
        .Choose(foe)
        .Respond(watcher)
        .Meanwhile([&] {
          if (gone == Gone::Target) Duel::SendtoHand(foe, REASON_EFFECT);
          if (gone == Gone::Xyz) Duel::SendtoHand(xyz, REASON_EFFECT);
        })
        .Resolve();
    // The watcher answers being targeted by giving its player 100, so 8000 + 100 proves that the
    // effect targeted. It is the same in all three runs because targeting comes before anything
    // leaves.
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    EXPECT_EQ(foe.IsLocation(LOCATION_OVERLAY), gone == Gone::Nothing);
    EXPECT_EQ(foe.IsOnField(), gone == Gone::Xyz);
    EXPECT_TRUE(other.IsOnField());
  }
}

// Being targeted is asked from within an effect of each player in turn, since the answer depends
// on whose effect is asking. The life gain is then followed over two turn changes.
TEST(Number, TheReturnerCannotBeTargetedAndGainsLifeInItsOwnStandbyPhaseOnly) {
  Board board;
  Card xyz = PlaceXyz(board, kReturner, 0);
  Card watcher = board.PlaceTargetWatcher(me);
  board.Do(me, [&](const Call& call) { EXPECT_FALSE(xyz.IsCanBeEffectTarget(call.e)); }).Resolve();
  board.Do(opponent, [&](const Call& call) { EXPECT_FALSE(xyz.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  // The first turn change brings the opponent's Standby Phase, which gives nothing. The second
  // brings its controller's own, which gives 500: 8000 to 8500.
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
  (void)watcher;
}

TEST(Number, TheReturnerShufflesBackTwoLevelThreeMonstersAndThenItself) {
  Board board;
  Card xyz = PlaceXyz(board, kReturner, 0);
  // Three candidates where two are wanted, and a Level 4 monster beside them that does not
  // qualify. The third Level 3 monster staying behind shows that exactly the chosen two move.
  Group threes = board.Fill(me, LOCATION_GRAVE, 3, {.level = 3});
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.Destroy(opponent, xyz)
      .By(me)
      .Choose(Group().AddCard(threes[0]).AddCard(threes[1]))
      .Resolve();
  EXPECT_TRUE(threes[0].IsLocation(LOCATION_DECK) && threes[1].IsLocation(LOCATION_DECK));
  EXPECT_TRUE(threes[2].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
}

TEST(Number, TheReturnerStaysWithFewerThanTwoOrWhenOneTargetLeaves) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kReturner, 0);
    // A single Level 3 monster cannot fill the two targets, so the trigger does nothing and both
    // cards stay where they are.
    Card three = board.Place(me, LOCATION_GRAVE, {.level = 3});
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE) && three.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card xyz = PlaceXyz(board, kReturner, 0);
    Group threes = board.Fill(me, LOCATION_GRAVE, 2, {.level = 3});
    // Banishes one of the two targets in response. The other is still shuffled back, but the
    // Number returns only when both went, so it stays in the Graveyard.
    Card banisher = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [threes](const Call&) {
                                       Duel::Remove(threes[0], POS_FACEUP, REASON_EFFECT);
                                     }});
    board.Destroy(opponent, xyz)
        .RespondWhen([&] { return xyz.IsLocation(LOCATION_GRAVE); }, banisher)
        .Resolve();
    EXPECT_TRUE(threes[1].IsLocation(LOCATION_DECK));
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  }
}

// The reverse of losing a target: the Number itself is banished while its trigger waits. The two
// targets are still shuffled back, but the Number is no longer the card in the Graveyard that the
// effect would return, so it stays banished.
TEST(Number, TheReturnerStaysBanishedIfItLeftTheGraveyard) {
  Board board;
  Card xyz = PlaceXyz(board, kReturner, 0);
  Group threes = board.Fill(me, LOCATION_GRAVE, 2, {.level = 3});
  Card banisher = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [xyz](const Call&) {
                                     Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT);
                                   }});
  board.Destroy(opponent, xyz)
      .RespondWhen([&] { return xyz.IsLocation(LOCATION_GRAVE); }, banisher)
      .Resolve();
  EXPECT_TRUE(threes[0].IsLocation(LOCATION_DECK) && threes[1].IsLocation(LOCATION_DECK));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED));
}

TEST(Number, TheReturnersShuffleIsOncePerTurnByName) {
  Board board;
  Group xyzs =
      Group().AddCard(PlaceXyz(board, kReturner, 0)).AddCard(PlaceXyz(board, kReturner, 0));
  // Four candidates, so that after the first Number has taken two there are still two legal
  // targets for the second. Its trigger not being offered can then come only from the limit shared
  // by name.
  Group threes = board.Fill(me, LOCATION_GRAVE, 4, {.level = 3});
  board.Destroy(opponent, xyzs[0])
      .By(me)
      .Choose(Group().AddCard(threes[0]).AddCard(threes[1]))
      .Resolve();
  board.Destroy(opponent, xyzs[1]).NeverOffering(xyzs[1]).Resolve();
  EXPECT_TRUE(xyzs[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(threes[2].IsLocation(LOCATION_GRAVE));
}

TEST(Number, TheCollectorAttachesAnyCardOfTheOpponentsGraveyardInYourStandbyPhase) {
  // Starts in the opponent's turn so that the first EndTurn walks into the Standby Phase of the
  // Collector's controller.
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kCollector, 2);
  Card trap = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  // A card in its controller's own Graveyard, which must not be a candidate. The Trap is then the
  // sole legal card and needs no Choose.
  board.Place(me, LOCATION_GRAVE);
  board.EndTurn().Trigger(xyz).Resolve();
  EXPECT_EQ(trap.GetOverlayTarget(), xyz);
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_GRAVE);
  // The trigger is optional. After two starting materials and one attached Trap, declining leaves
  // the count at 3 although a new card lies in the opponent's Graveyard.
  board.EndTurn().Decline(xyz).Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 3);
}

// The Number goes back to the Extra Deck between activation and resolution. Nothing can be
// attached to a monster that has left, so the Trap must not move at all.
TEST(Number, TheCollectorAttachesNothingOnceItHasLeft) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kCollector, 2);
  Card trap = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.EndTurn()
      .Trigger(xyz)
      .Meanwhile([&] { Duel::SendtoDeck(xyz, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// The first Number uses its trigger, then a second copy is summoned in the same turn. Four Level 8
// monsters are laid out at the start, two for each summon.
TEST(Number, TheCollectorSendsACardOfTheOpponentsExtraDeckWhenXyzSummoned) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kCollector);
  Card second = board.Place(me, LOCATION_EXTRA, kCollector);
  Group materials = board.Fill(me, LOCATION_MZONE, 4, {.level = 8});
  Group extra = board.Fill(opponent, LOCATION_EXTRA, 2, {.type = TYPE_FUSION});
  board.SpecialSummon(xyz, Which::kStandard)
      .Choose({materials[0], materials[1]})
      .Trigger(xyz)
      .Choose(extra[1])
      .Resolve();
  EXPECT_TRUE(extra[1].IsLocation(LOCATION_GRAVE));
  // The card that was not chosen was shown too: its player sees the opponent's whole Extra Deck to
  // make the choice, not just the card sent.
  EXPECT_TRUE(board.WasShown(extra[0], me));
  // The destruction keeps a count of its own; the sending is once per turn by name.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(xyz, 2));
  board.SpecialSummon(second, Which::kStandard)
      .Choose({materials[2], materials[3]})
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Destroys a face-up monster, a face-down one and a Spell in turn. All three go to the Graveyard,
// but only the first costs Life Points: half of 2500 is 1250. What is declared at activation must
// follow the same split.
TEST(Number, TheCollectorDestroysAndBurnsHalfTheAtkOfAFaceUpMonsterOnly) {
  struct Case {
    Lying lying;
    CardType type;
    // The opponent's Life Points afterwards. 8000 doubles as the mark for a row without damage and
    // steers the checks on the declared damage below.
    int lp;
  };
  for (const Case& c : {Case{{}, TYPE_NONE, 8000 - 1250},
                        {{.position = POS_FACEDOWN_DEFENSE}, TYPE_NONE, 8000},
                        {{}, TYPE_SPELL, 8000}}) {
    Board board;
    Card xyz = PlaceXyz(board, kCollector, 1);
    Card foe = c.type == TYPE_SPELL
                   ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS})
                   : board.Place(opponent, LOCATION_MZONE, {.attack = 2500}, c.lying);
    // A second monster and a second material stay behind after the first use, so the refusal at
    // the end comes from the once-per-turn limit, not from a missing target or cost.
    board.Place(opponent, LOCATION_MZONE);
    board.Attach(xyz);
    board.Activate(xyz, 2)
        .ChooseAny()
        .Choose(foe)
        .Inspect([&] {
          ExpectDeclared(0, CATEGORY_DESTROY, foe, me);
          std::optional<OperationInfo> damage = Duel::GetOperationInfo(0, CATEGORY_DAMAGE);
          // Damage is declared as certain only when a face-up monster is targeted, because only
          // then is its ATK known at activation.
          ASSERT_EQ(damage.has_value(), c.lp != 8000);
          if (damage) {
            EXPECT_EQ(damage->param, 1250);
          }
          // The face-down monster is the middle case: it might be face-up by resolution, so its
          // damage is declared as merely possible. For the Spell neither kind is declared.
          EXPECT_EQ(Duel::GetPossibleOperationInfo(0, CATEGORY_DAMAGE).has_value(),
                    c.type == TYPE_NONE && c.lp == 8000);
        })
        .Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), c.lp);
    EXPECT_FALSE(board.CanActivate(xyz, 2));
  }
}

// The lock follows the name and not the card. `mine` and `twin` are separate cards on either side
// of the field that are given the target's name, and both fall silent with it, while `other` under
// its own name still works. Destroying the Number lifts the negation again.
TEST(Number, TheNegatorNegatesItsTargetAndLocksItsNamesWhileItKeepsIt) {
  Board board;
  Card xyz = PlaceXyz(board, kNegator, 1);
  Card foe = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card other = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  board.Affect(mine, EFFECT_CHANGE_CODE, foe.GetCode());
  Card twin = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Affect(twin, EFFECT_CHANGE_CODE, foe.GetCode());
  // With a second material the Number could pay again, so its later refusal shows the limit on its
  // use.
  board.Attach(xyz);
  board.Activate(xyz).ChooseAny().Choose(foe).Resolve();
  EXPECT_TRUE(foe.IsDisabled());
  EXPECT_FALSE(board.CanActivate(foe) || board.CanActivate(mine) || board.CanActivate(twin));
  EXPECT_TRUE(board.CanActivate(other));
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Destroy(me, xyz).Resolve();
  EXPECT_FALSE(foe.IsDisabled());
}

// The target is still in place at resolution, but the negation is bound to the Number keeping it
// as its target. A Number back in the Extra Deck cannot do that.
TEST(Number, TheNegatorThatLeftNegatesNothing) {
  Board board;
  Card xyz = PlaceXyz(board, kNegator, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(xyz)
      .Meanwhile([&] { Duel::SendtoDeck(xyz, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(foe.IsDisabled());
}

// Face-down at resolution, the Number must not form the link to its target. Turning it up
// afterwards shows whether a link was left behind that would start negating then: the target count
// is 0 and the monster's effect can be used.
TEST(Number, TheNegatorTurnedFaceDownKeepsNoTargetOnceFlipped) {
  Board board;
  Card xyz = PlaceXyz(board, kNegator, 1);
  Card foe = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(xyz).Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); }).Resolve();
  board.ChangePosition(me, xyz, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(xyz.GetCardTargetCount(), 0);
  EXPECT_FALSE(foe.IsDisabled());
  EXPECT_TRUE(board.CanActivate(foe));
}

TEST(Number, TheNegatorsLockCoversEveryNameOfItsTarget) {
  Board board;
  Card xyz = PlaceXyz(board, kNegator, 1);
  // Has a printed name of its own and gains a second one below. The card locked at the end shares
  // only the added name, so the lock must look at every name the target bears and not just its
  // main code.
  Card named =
      board.Place(opponent, LOCATION_MZONE, {.code = 503, .alias = 0, .type = TYPE_EFFECT});
  Card other_name = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  board.Affect(named, EFFECT_ADD_CODE, other_name.GetCode());
  board.Activate(xyz).Choose(named).Resolve();
  EXPECT_FALSE(board.CanActivate(other_name));
}

// Three attacks in one turn trace the limit. The first is negated at no cost; the second comes
// before a Damage Step has ended, so no negation is offered and it goes through; that battle ends
// a Damage Step, and the third attack can be negated again.
TEST(Number, TheGuardNegatesAnAttackOnItOnceUntilTheDamageStepEnds) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kGuard, 1);
  // Keeps the Number on the field through the attack that is not negated, and the extra attacks
  // below let one monster make all three.
  board.Affect(xyz, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Affect(foe, EFFECT_EXTRA_ATTACK, 2);
  board.Attack(foe, xyz).By(me).Respond(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(xyz.GetOverlayCount(), 1) << "the negation costs no material";
  board.Attack(foe, xyz).By(me).NeverOffering(xyz).Resolve();
  // The attack that goes through costs the difference in ATK: 2000 - 1500 = 500, so 8000 becomes
  // 7500.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  board.Attack(foe, xyz).By(me).Respond(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500) << "offered again once a Damage Step has ended";
}

TEST(Number, TheGuardWithoutMaterialAttachesTwoGraveyardMonstersWhenAttacked) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kGuard, 0);
  // These two are the only monsters in the Graveyard. The Spell beside them must not be attached,
  // which the comparison with the exact group checks.
  Group dead = board.Fill(me, LOCATION_GRAVE, 2);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(foe, xyz).By(me).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(dead));
}

TEST(Number, TheGuardAttacksDirectlyWhenTheOpponentHasAStrongerMonsterInMainPhaseOne) {
  // The Number has 1500 ATK, so the two values sit on either side of the limit: an equal monster
  // does not open the effect, one of 1600 does.
  for (int attack : {1500, 1600}) {
    Board board;
    Card xyz = PlaceXyz(board, kGuard, 1);
    board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    EXPECT_EQ(board.CanActivate(xyz, 2), attack > 1500);
    if (attack == 1500) continue;
    board.Attach(xyz);
    board.Activate(xyz, 2).ChooseAny().Resolve();
    EXPECT_FALSE(board.CanActivate(xyz, 2));
    // No target is named, so this is a direct attack, made although the opponent controls a
    // monster. The full 1500 reaches the opponent.
    board.Attack(xyz).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
  }
  Board board;
  Card xyz = PlaceXyz(board, kGuard, 1);
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The opposing monster has 3000 ATK, so the strength condition holds and Main Phase 2 is the
  // reason for the refusal.
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz, 2));
}

// Asks the rules of the duel whether the activation describes the right Token. A restriction on
// Special Summons looks at the card it is shown: if that card has the wrong race, attribute, Level
// or stats, one of the two runs gives the wrong answer.
TEST(Number, TheTokenMakersDescribeTheirTokensTruly) {
  struct Case {
    Passcode code;
    Player turn;
    Filter token;
  };
  const Case cases[] = {{kTokenSwarm, me,
                         [](Card c) {
                           return c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_WIND) &&
                                  c.IsLevel(6) && c.IsAttack(2000) && c.IsDefense(0);
                         }},
                        {kTokenGuard, opponent, [](Card c) {
                           return c.IsRace(RACE_FIEND) && c.IsAttribute(ATTRIBUTE_DARK) &&
                                  c.IsLevel(1) && c.IsAttack(500) && c.IsDefense(500);
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (bool matching : {true, false}) {
      Board board({.turn_player = c.turn});
      Card xyz = PlaceXyz(board, c.code, 2);
      PlayerEffect(xyz, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
          .SetTarget(aux::TargetBoolFunction(
              [token = c.token, matching](Card m) { return token(m) != matching; }))
          .RegisterFor(me);
      EXPECT_EQ(board.CanActivate(xyz), matching);
    }
  }
}

TEST(Number, TheTokenSwarmFillTheZonesAndAreDestroyedInTheEndPhase) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card xyz = PlaceXyz(board, kTokenSwarm, 2);
    // The Number and this monster take two of the five Monster Zones, which leaves room for three
    // Tokens.
    board.Fill(me, LOCATION_MZONE, 1);
    // Puts its player under the restriction against summoning two or more monsters at once, so a
    // single Token is made although three zones are free.
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Activate(xyz).Resolve();
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kTokenSwarm + 1); }));
    ASSERT_EQ(tokens.size(), one_at_a_time ? 1 : 3);
    // The activation spent both materials, so two more are attached. In the run with one Token
    // there are free zones as well, and the refusal can then come only from the limit on the use.
    board.Attach(xyz);
    board.Attach(xyz);
    EXPECT_FALSE(board.CanActivate(xyz));
    Card token = tokens.GetFirst();
    EXPECT_EQ(token.GetAttack(), 2000);
    EXPECT_TRUE(token.IsRace(RACE_MACHINE) && token.IsAttribute(ATTRIBUTE_WIND) &&
                token.GetLevel() == 6);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
    board.Attack(token, foe).Resolve();
    // The Token with 2000 ATK beats a monster with 100, yet the opponent loses nothing: no battle
    // damage is dealt after the effect has made its Tokens.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    board.EndTurn().Resolve();
    EXPECT_FALSE(token.IsOnField());
  }
}

// With its zones filled, or its player barred from summoning the Tokens, before it resolves, it
// makes nothing and leaves the battle damage alone.
TEST(Number, TheTokenSwarmDoesNothingWithoutAZoneOrTheRightToSummon) {
  for (bool barred : {false, true}) {
    Board board;
    Card xyz = PlaceXyz(board, kTokenSwarm, 2);
    board.Activate(xyz)
        .Meanwhile([&] {
          if (barred) {
            PlayerEffect(xyz, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You).RegisterFor(me);
          } else {
            // Four monsters and the Number fill all five zones between activation and resolution.
            // The activation itself was legal, so the missing room must be noticed again when it
            // resolves.
            board.Fill(me, LOCATION_MZONE, 4);
          }
        })
        .Resolve();
    // Both materials were paid at activation and do not come back although nothing was summoned.
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    board.Attack(xyz).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - xyz.GetAttack()) << barred;
  }
}

TEST(Number, TheTokenGuardMakeATokenInTheOpponentsTurnAndHideBehindIt) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kTokenGuard, 2);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Group materials = xyz.GetOverlayGroup();
  // An empty effect of the opponent gives the Number something to answer in that turn. One of its
  // two materials is spent, so the refusal further down is not for want of a material.
  board.Do(opponent, [](const Call&) {}).By(me).Respond(xyz).Choose(materials[0]).Resolve();
  Card token = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kTokenGuard + 1); }));
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsRace(RACE_FIEND) && token.IsAttribute(ATTRIBUTE_DARK) &&
              token.GetLevel() == 1 && token.GetDefense() == 500);
  // The Token raises the ATK from 1500 to 2000. When it is destroyed the bonus goes, and the
  // Number can be attacked again: both depend on the Token still being there.
  EXPECT_EQ(xyz.GetAttack(), 2000);
  EXPECT_FALSE(board.CanActivate(xyz));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(foe.GetAttackableTarget().monsters.IsContains(xyz));
  board.Destroy(me, token).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1500);
  EXPECT_TRUE(foe.GetAttackableTarget().monsters.IsContains(xyz));
}

TEST(Number, TheTokenGuardNeedAZoneOfYourOwn) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kTokenGuard, 1);
  // Four more monsters beside the Number leave no zone for the Token, which already bars the
  // activation.
  board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(Number, TheTokenGuardCannotBeUsedInYourOwnTurn) {
  Board board;
  Card xyz = PlaceXyz(board, kTokenGuard, 2);
  EXPECT_FALSE(board.CanActivate(xyz));
}

// The opponent's Continuous Spell, with a quick effect that targets `target` and destroys it.
Card SpellThatDestroys(Board& board, Card target) {
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Quick(spell, LOCATION_SZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([target](const Call& call) {
        // A probe asks only whether the effect could be used and must leave no trace, so the
        // target is set on a real activation alone. The target is recorded as such, because the
        // Deflector reacts to being targeted and not to being destroyed.
        if (!call.IsProbe()) Duel::SetTargetCard(target);
        return true;
      })
      .SetOperation([target](const Call&) { Duel::Destroy(target, REASON_EFFECT); })
      .Register();
  return spell;
}

TEST(Number, TheDeflectorNegatesWhatTargetsItDestroysItAndThenMayDestroyMore) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kDeflector, 1);
  Card spare = board.Place(opponent, LOCATION_MZONE);
  Card spell = SpellThatDestroys(board, xyz);
  // The answers follow the resolution: respond, accept the further destruction, then pick the card
  // for it. The Spell's own destruction of the Number must not happen, since its activation was
  // negated.
  board.Activate(spell).By(me).Respond(xyz).Yes().Choose(spare).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && spare.IsLocation(LOCATION_GRAVE));
}

// The card whose activation it negates is destroyed only while it is still where it activated,
// and only then may it destroy one more: sent to the hand, or banished and returned a new card,
// while the negation waits, it is spared, and no more is offered.
TEST(Number, TheDeflectorDestroysOnlyTheNegatedCardThatStayed) {
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
    bool destroyed;
  };
  for (Case row : {Case{kLeftAlone, LOCATION_GRAVE, true},
                   {kSentToTheHand, LOCATION_HAND, false},
                   {kBanishedAndReturned, LOCATION_SZONE, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, kDeflector, 1);
    Card spare = board.Place(opponent, LOCATION_MZONE);
    Card spell = SpellThatDestroys(board, xyz);
    // Kept as a variable because the rest of the script depends on the row: the offer to destroy
    // one more card appears only where the negated Spell was itself destroyed.
    Play play =
        board.Activate(spell).By(me).Respond(xyz).Meanwhile([&] { row.meanwhile.befalls(spell); });
    if (row.destroyed) (void)play.Yes().Choose(spare);
    play.Resolve();
    EXPECT_TRUE(xyz.IsOnField());
    EXPECT_TRUE(spell.IsLocation(row.ends_in));
    // The place alone does not tell the outcomes apart fully, since the returned Spell also lies
    // on the field, so the reason for its last move is checked as well.
    EXPECT_EQ(spell.IsReason(REASON_DESTROY), row.destroyed);
    EXPECT_EQ(spare.IsOnField(), !row.destroyed);
  }
}

// The Spell targets the monster next to the Number. The Number holds a material and could pay, but
// is not the target, so it gets no offer and its neighbour is destroyed.
TEST(Number, TheDeflectorLetsWhatDoesNotTargetItBe) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kDeflector, 1);
  Card other = board.Place(me, LOCATION_MZONE);
  Card spell = SpellThatDestroys(board, other);
  board.Activate(spell).By(me).NeverOffering(xyz).Resolve();
  EXPECT_FALSE(other.IsOnField());
}

TEST(Number, TheBattleNegatorAnswersOnlyTheOpponentsMonsterEffectsInTheBattlePhase) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kBattleNegator, 1);
  Card foe = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // In the Main Phase the same monster effect passes unanswered and its player gains 100. That
  // sets the starting point of 8100 for the Battle Phase.
  board.Activate(foe).By(me).NeverOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.ToBattlePhase().Resolve();
  board.Activate(foe).By(me).Respond(xyz).Resolve();
  // The recovery is negated, so no further 100 is added, and 800 is lost: 8100 - 800.
  EXPECT_EQ(Duel::GetLP(opponent), 8100 - 800);
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
}

// Each activation lacks one condition: the first is a monster effect of the Number's own
// controller, the second is the opponent's but a Spell. Both happen in the Battle Phase with a
// material ready, and both players end at 8100.
TEST(Number, TheBattleNegatorLetsYourOwnMonsterEffectsAndSpellsBe) {
  Board board;
  Card xyz = PlaceXyz(board, kBattleNegator, 1);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.ToBattlePhase().Resolve();
  board.Activate(mine).NeverOffering(xyz).Resolve();
  board.Activate(spell).By(me).NeverOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Number, TheBattleNegatorMillsTheOpponentOnceATurn) {
  Board board;
  Card xyz = PlaceXyz(board, kBattleNegator, 0);
  // Taken before the activation, since the top card is another one once the effect has resolved.
  // The Number is bare, so this effect costs no material.
  Card top = Duel::GetDecktopGroup(opponent, 1).GetFirst();
  board.Activate(xyz, 1).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

// The 500 from the opponent's effect lands on the opponent: 7500. The 300 from its controller's
// own effect is not turned: 8000 - 300 = 7700.
TEST(Number, TheReflectorTurnsTheOpponentsEffectDamageBack) {
  Board board;
  PlaceXyz(board, kReflector, 0);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); }).Resolve();
  board.Do(me, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(Number, TheReflectorDestroysEveryMonsterNoStrongerThanTheOneItDestroyedItselfIncluded) {
  // At 2000 the Number itself is too strong to be caught by its effect; at 2100 it counts as no
  // stronger than the destroyed monster and goes with the rest.
  for (int base : {2000, 2100}) {
    Board board;
    Card xyz = PlaceXyz(board, kReflector, 1);
    Card victim =
        board.Place(opponent, LOCATION_MZONE, {.attack = base}, {.position = POS_FACEUP_DEFENSE});
    // In Defense Position with DEF set to 0 the victim is sure to fall in battle, while its ATK,
    // on which the threshold rests, is untouched.
    board.Affect(victim, EFFECT_SET_DEFENSE, 0);
    Card weaker = board.Place(opponent, LOCATION_MZONE, {.attack = base});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = base});
    Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = base + 1});
    // It has 0 ATK but is face-down, so it must be spared however low that value is.
    Card hidden =
        board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEDOWN_DEFENSE});
    board.Attack(xyz, victim).Trigger(xyz).Resolve();
    EXPECT_FALSE(weaker.IsOnField() || mine.IsOnField());
    EXPECT_TRUE(stronger.IsOnField() && hidden.IsOnField());
    EXPECT_EQ(xyz.IsOnField(), base < 2100);
  }
}

// The threshold is the printed ATK of the monster it destroyed, read again at resolution: that
// monster banished from the Graveyard meanwhile, or the Reflector banished and put back, leaves it
// as it was.
TEST(Number, TheReflectorsThresholdOutlastsMovesWhileItsLinkWaits) {
  for (bool victim_moves : {true, false}) {
    SCOPED_TRACE(victim_moves ? "the destroyed monster banished" : "the Reflector banished");
    Board board;
    Card xyz = PlaceXyz(board, kReflector, 1);
    Card victim =
        board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.position = POS_FACEUP_DEFENSE});
    board.Affect(victim, EFFECT_SET_DEFENSE, 0);
    Card weaker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // One point above the threshold of 2000: it would be swept away if the threshold were lost or
    // read from another card, while `weaker` sits exactly on it.
    Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
    board.Attack(xyz, victim)
        .Trigger(xyz)
        .Meanwhile([&] {
          if (victim_moves) {
            Duel::Remove(victim, POS_FACEUP, REASON_EFFECT);
          } else {
            BanishAndReturn(xyz);
          }
        })
        .Resolve();
    EXPECT_FALSE(weaker.IsOnField());
    EXPECT_TRUE(stronger.IsOnField());
  }
}

// Follows the protection and the lock over three turns' worth of checks. Both are active for
// either player in the turn of use and in the opponent's next turn, and both are gone once that
// turn ends. The two cards placed after the stats are read serve to ask about summons from each
// Graveyard.
TEST(Number, TheWardenGrowsWithTheGraveyardsAndLocksGraveyardSummonsUntilTheOpponentsTurnEnds) {
  Board board;
  Card xyz = PlaceXyz(board, kWarden, 2);
  board.Fill(me, LOCATION_GRAVE, 2);
  board.Place(opponent, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_EQ(xyz.GetAttack(), 2400);
  EXPECT_EQ(xyz.GetDefense(), 3000);
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(xyz).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, mine));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  board.EndTurn().Resolve();
  board.Destroy(me, xyz).Resolve();
  EXPECT_TRUE(xyz.IsOnField());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_FALSE(xyz.IsOnField());
}

// The two halves of the effect part ways here. The lock is laid on the players and takes hold
// whatever became of the Number; the protection needs it face-up at resolution, so a face-down
// Number can be destroyed.
TEST(Number, TheWardenTurnedFaceDownIsNotProtectedButTheLockHolds) {
  Board board;
  Card xyz = PlaceXyz(board, kWarden, 1);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(xyz).Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, mine));
  board.Destroy(opponent, xyz).Resolve();
  EXPECT_FALSE(xyz.IsOnField());
}

TEST(Number, TheBurnerDestroysAndBurnsThePrintedAtkAndThenCannotAttackDirectly) {
  Board board;
  Card xyz = PlaceXyz(board, kBurner, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // Raises the current ATK to 2300. The damage of 1800 shows that the printed value is used and
  // not the current one.
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 500);
  Card other = board.Place(opponent, LOCATION_MZONE);
  Card spent = xyz.GetOverlayGroup().GetFirst();
  board.Attach(xyz);
  board.Activate(xyz).Choose(spent).Choose(foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1800);
  EXPECT_FALSE(board.CanActivate(xyz));
  // With the opponent's field empty, a direct attack is the only kind left, and the Number may not
  // make one in this turn. While `other` stood there it served as a possible target for the check
  // before.
  board.Destroy(me, other).Resolve();
  EXPECT_FALSE(board.CanAttack(xyz));
}

TEST(Number, TheBurnerCannotBeUsedAfterAttackingDirectlyAndSparesATakenTarget) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kBurner, 1);
    board.Attack(xyz).Resolve();
    board.ToMainPhase2().Resolve();
    // Placed after the direct attack, which needed an empty field. With a material and a target
    // now present, the earlier attack is what bars the effect.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
  Board board;
  Card xyz = PlaceXyz(board, kBurner, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // The target is still on the field but no longer the opponent's, so it is neither destroyed nor
  // burned for.
  board.Activate(xyz).Meanwhile([&] { Duel::GetControl(foe, me); }).Resolve();
  EXPECT_TRUE(foe.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Number, TheDragonHandlerNeedsToStandAlone) {
  Board board;
  Card xyz = PlaceXyz(board, kDragonHandler, 1);
  EXPECT_TRUE(board.CanActivate(xyz));
  // A face-down monster counts as well: the condition looks at the whole Monster Zone and not at
  // face-up cards only.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(Number, TheDragonHandlerSummonsOrTakesADragon) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kDragonHandler, 1);
    Card dragon = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
    board.Place(me, LOCATION_HAND);
    // All the opponent's zones are full and the summon still works, so the room that counts is
    // that of the Number's own controller.
    board.Fill(opponent, LOCATION_MZONE, 5);
    board.Activate(xyz).Option(aux::Stringid(kDragonHandler, 1)).Resolve();
    EXPECT_TRUE(dragon.IsOnField() && dragon.IsControler(me));
  }
  Board board;
  Card xyz = PlaceXyz(board, kDragonHandler, 1);
  Card dragon = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_WYRM});
  // Its answer, worth 100 to the opponent, proves that taking a Dragon targets it.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(xyz)
      .Option(aux::Stringid(kDragonHandler, 2))
      .Choose(dragon)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(dragon.IsControler(me));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // Leaves the Number alone on its side again and gives it a material, so the last refusal is due
  // to the limit on its use.
  board.SendToGrave(me, dragon).Resolve();
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(Number, TheDragonHandlerDoesNotTakeADragonTurnedFaceDown) {
  Board board;
  Card xyz = PlaceXyz(board, kDragonHandler, 1);
  Card dragon = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Activate(xyz)
      .Option(aux::Stringid(kDragonHandler, 2))
      .Meanwhile([&] { Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(dragon.IsControler(opponent));
}

TEST(Number, TheDragonHandlerSilencesTheOpponentsDragonsUntilTheirTurnEnds) {
  Board board;
  Card xyz = PlaceXyz(board, kDragonHandler, 2);
  Card dragon = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // Turns an ordinary monster with a quick effect into a Dragon; its twin `other` keeps its race
  // and must stay usable.
  board.Affect(dragon, EFFECT_CHANGE_RACE, RACE_DRAGON);
  Card other = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(xyz)
      .Choose(xyz.GetOverlayGroup().GetFirst())
      .Option(aux::Stringid(kDragonHandler, 3))
      .Resolve();
  EXPECT_FALSE(board.CanActivate(dragon));
  EXPECT_TRUE(board.CanActivate(other));
  board.EndTurn().Resolve();
  // The opponent's own turn is still covered. The silence ends with that turn, so the next change
  // of turn frees the Dragon.
  EXPECT_FALSE(board.CanActivate(dragon));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(dragon));
}

TEST(Number, TheDrawerDrawsOnlyForACardThatReachedTheGraveyard) {
  for (bool banished : {false, true}) {
    Board board;
    Card xyz = PlaceXyz(board, kDrawer, 2);
    Card sent = board.Place(me, LOCATION_HAND);
    Card kept = board.Place(me, LOCATION_HAND);
    // Sends the card to the banished pile instead of the Graveyard. The discard still happens but
    // does not reach the Graveyard, so nothing is drawn: of two cards in hand one is left, against
    // 2 - 1 + 1 = 2 in the usual case.
    if (banished) board.Affect(sent, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    board.Activate(xyz).ChooseAny().Choose(sent).Resolve();
    EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), banished ? 1 : 2);
    // Makes sure there is a card to send, and one material is still attached, so the limit on its
    // use is what refuses a second activation.
    board.Place(me, LOCATION_HAND);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

// ---- The readers of numbers

TEST(Number, TheRandomCallerXyzSummonsThePickedNumberAndBanishesItInTheEndPhase) {
  Board board;
  Card caller = PlaceXyz(board, kRandomCaller, 2);
  // The only candidate in the Extra Deck, so the random pick has a single possible outcome.
  Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
  Card later = board.Place(me, LOCATION_HAND);
  board.Activate(caller)
      .Choose(caller.GetOverlayGroup().GetFirst())
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA); })
      .Resolve();
  EXPECT_TRUE(board.WasShown(picked, opponent));
  ASSERT_TRUE(picked.IsOnField());
  EXPECT_TRUE(picked.IsXyzSummoned() && picked.IsControler(me));
  // The caller goes under the summoned Number and so leaves the field. The ban on further Special
  // Summons then holds without it.
  EXPECT_TRUE(picked.GetOverlayGroup().IsContains(caller));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, later));
  board.EndTurn().Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_REMOVED));
}

// The End Phase of the turn is the only one: a Number that could not be banished there stays.
TEST(Number, TheRandomCallersNumberThatOutlastsItsEndPhaseStays) {
  Board board;
  Card caller = PlaceXyz(board, kRandomCaller, 1);
  Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
  board.Activate(caller).Resolve();
  ASSERT_TRUE(picked.IsOnField());
  // Lets the Number survive the one End Phase in which it should be banished. The protection is
  // lifted before the next End Phase, where a delayed banishing that still waited would catch it.
  Effect kept = board.Affect(picked, EFFECT_CANNOT_REMOVE);
  board.EndTurn().Resolve();
  ASSERT_TRUE(picked.IsOnField());
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(picked.IsOnField());
}

// The mark ends as the Number turns face-down, not as it changes control: turned face-down and up
// it stays, taken by the opponent it is banished all the same.
TEST(Number, TheRandomCallersNumberIsBanishedWhileItKeepsItsMark) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board;
    Card caller = PlaceXyz(board, kRandomCaller, 1);
    Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
    board.Activate(caller).Resolve();
    ASSERT_TRUE(picked.IsOnField());
    if (taken) {
      // Control passes by an effect of the opponent, so call.tp is the opponent and the Number
      // changes sides for good.
      board.Do(opponent, [&](const Call& call) { Duel::GetControl(picked, call.tp); }).Resolve();
      ASSERT_TRUE(picked.IsControler(opponent));
    } else {
      board.ChangePosition(me, picked, POS_FACEDOWN_DEFENSE).Resolve();
      board.ChangePosition(me, picked, POS_FACEUP_ATTACK).Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(picked.IsLocation(LOCATION_REMOVED), taken);
  }
}

// Used in the End Phase, it banishes its Number in that End Phase.
TEST(Number, TheRandomCallerUsedInTheEndPhaseBanishesItsNumberThere) {
  Board board;
  Card caller = PlaceXyz(board, kRandomCaller, 1);
  Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
  const int turn = Duel::GetTurnCount();
  // The caller is held back until the End Phase has begun. One turn later the Number is already
  // banished, so this took place within the same End Phase and not in the next one.
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_END); }, caller).Resolve();
  EXPECT_EQ(Duel::GetTurnCount(), turn + 1);
  EXPECT_TRUE(picked.IsLocation(LOCATION_REMOVED));
}

// The rows carry the numbers 78, 1, 101, 103 and 1000, and last a card of the Number set with no
// number at all. The pick is shown and the ban on summons applies in each; only 78 and 1 lie in
// the range and are summoned.
TEST(Number, TheRandomCallerSummonsOnlyNumbersFromOneToNinetyNineButLocksInAnyCase) {
  struct Case {
    Passcode code;
    bool summoned;
  };
  for (Case c : {Case{kRandomCaller, true},
                 {kCollector, true},
                 {kTwoWay, false},
                 {kDifference, false},
                 {kMarkedWinner, false},
                 {0, false}}) {
    SCOPED_TRACE(c.code);
    Board board;
    Card caller = PlaceXyz(board, kRandomCaller, 1);
    // A code of 0 stands for no particular card: a plain Xyz Monster of the Number set is made,
    // whose number is unset. The effect must treat that as outside the range.
    Card picked = c.code ? board.Place(me, LOCATION_EXTRA, c.code)
                         : board.Place(me, LOCATION_EXTRA,
                                       {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_NUMBER}});
    board.Activate(caller).Resolve();
    EXPECT_TRUE(board.WasShown(picked, opponent));
    EXPECT_EQ(picked.IsOnField(), c.summoned);
    // The caller leaves the field exactly when the summon happens, since it becomes the material.
    EXPECT_NE(caller.IsOnField(), c.summoned);
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
    if (c.summoned) continue;
    // Where nothing was summoned the caller is still there. It gets its material back, so the cost
    // is not what bars a second use.
    board.Attach(caller);
    EXPECT_FALSE(board.CanActivate(caller));
  }
}

// Monsters that its player must use as Xyz Material: at most one to activate it, and for the summon
// none but the caller itself. The opponent's duties are not its player's.
TEST(Number, TheRandomCallerHeedsWhatItsPlayerMustUseAsMaterial) {
  // Who carries the duty to be used as Xyz Material: the caller itself, one other monster, two
  // others, or a monster of the opponent. One other monster does not block the activation but
  // makes the summon from the caller alone impossible.
  enum class Must { Caller, Other, Two, Theirs };
  struct Case {
    Must must;
    bool activated, summoned;
  };
  for (Case c : {Case{Must::Caller, true, true},
                 {Must::Other, true, false},
                 {Must::Two, false, false},
                 {Must::Theirs, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.must));
    Board board;
    Card caller = PlaceXyz(board, kRandomCaller, 1);
    Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
    auto must_use = [](Card source) {
      // The duty binds the player who controls `source`, through Side::You, and applies to Xyz
      // Summons alone through its value. The same helper on an opponent's monster therefore binds
      // the opponent.
      PlayerEffect(source, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
          .SetValue(REASON_XYZ)
          .Register();
    };
    if (c.must == Must::Caller) must_use(caller);
    if (c.must == Must::Other || c.must == Must::Two) must_use(board.Place(me, LOCATION_MZONE));
    if (c.must == Must::Two) must_use(board.Place(me, LOCATION_MZONE));
    if (c.must == Must::Theirs) must_use(board.Place(opponent, LOCATION_MZONE));
    ASSERT_EQ(board.CanActivate(caller), c.activated);
    if (!c.activated) continue;
    board.Activate(caller).Resolve();
    EXPECT_EQ(picked.IsOnField(), c.summoned);
  }
}

// A caller that is face-down at resolution cannot serve as material, so nothing is picked or
// shown. The ban on Special Summons is laid on the player and applies all the same.
TEST(Number, TheRandomCallerPicksNothingOnceItIsFaceDownButStillLocks) {
  Board board;
  Card caller = PlaceXyz(board, kRandomCaller, 1);
  Card picked = board.Place(me, LOCATION_EXTRA, kDrawer);
  board.Activate(caller)
      .Meanwhile([&] { Duel::ChangePosition(caller, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(board.WasShown(picked));
  EXPECT_TRUE(picked.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
}

// The Number to summon and the four whose numbers add up to its own. PlaceSumPool puts all five in
// the Extra Deck.
struct SumPool {
  Card target;
  Group materials;
};

SumPool PlaceSumPool(Board& board) {
  SumPool pool;
  // Their Ranks are 8, 9, 4 and 3. They must all differ, as TheSummersFourNeedDifferentRanks
  // shows, so a replacement has to keep both the sum and the distinct Ranks.
  for (Passcode code : {kCollector, kGuard, kDrawer, kTokenGuard}) {
    pool.materials.AddCard(board.Place(me, LOCATION_EXTRA, code));
  }
  pool.target = board.Place(me, LOCATION_EXTRA, kWarden);  // 1 + 9 + 10 + 48
  return pool;
}

TEST(Number, TheSummerXyzSummonsTheNumberThatFourOthersAddUpTo) {
  Board board;
  SumPool pool = PlaceSumPool(board);
  board.Place(opponent, LOCATION_MZONE, kDrawer);
  Card summer = board.Place(me, LOCATION_HAND, kSummer);
  board.Activate(summer).Choose(pool.materials).Resolve();
  ASSERT_TRUE(pool.target.IsOnField());
  EXPECT_TRUE(pool.target.IsXyzSummoned());
  EXPECT_TRUE(pool.target.GetOverlayGroup().Equal(pool.materials));
  // While the summoned Number is on the field its player may summon from the Extra Deck but not
  // from the hand. Destroying the Number lifts this in the same turn.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kTokenSwarm)));
  board.Destroy(opponent, pool.target).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(Number, TheSummerNeedsAnOpponentsExtraDeckMonsterAndNoneOfYours) {
  struct Case {
    bool theirs, mine, offered;
  };
  for (Case c : {Case{true, false, true}, {false, false, false}, {true, true, false}}) {
    Board board;
    PlaceSumPool(board);
    if (c.theirs) board.Place(opponent, LOCATION_MZONE, kDrawer);
    // A monster that is not from the Extra Deck stands on the opponent's side in every row, so the
    // second row shows that it does not meet the condition.
    board.Place(opponent, LOCATION_MZONE);
    if (c.mine) board.Place(me, LOCATION_MZONE, kTokenSwarm);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kSummer)), c.offered);
  }
}

TEST(Number, TheSummersFourNeedDifferentRanks) {
  Board board;
  for (Passcode code : {kCollector, kDragonHandler, kGuard, kTokenGuard}) {  // Ranks 8, 8, 9, 3
    board.Place(me, LOCATION_EXTRA, code);
  }
  // The sum is 104, the number of kBattleNegator, so the arithmetic works out. The two monsters of
  // Rank 8 are what makes the set illegal.
  board.Place(me, LOCATION_EXTRA, kBattleNegator);  // 1 + 46 + 9 + 48
  board.Place(opponent, LOCATION_MZONE, kDrawer);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSummer)));
}

// ---- Numbers that summon Numbers

TEST(Number, TheDragonPairSummonsOneDragonNumberWithTheOtherAsMaterial) {
  Board board;
  Card xyz = PlaceXyz(board, kDragonPair, 1);
  Card from_extra = board.Place(me, LOCATION_EXTRA, kDragonHandler);
  Card from_grave = board.Place(me, LOCATION_GRAVE, kStripper);
  board.Place(me, LOCATION_GRAVE, kDragonPair);
  board.Place(me, LOCATION_EXTRA, kWarden);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Activate(xyz)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA | LOCATION_GRAVE);
      })
      .Choose(Group().AddCard(from_extra).AddCard(from_grave))
      .Choose(from_grave)
      .Resolve();
  ASSERT_TRUE(from_grave.IsOnField());
  EXPECT_EQ(from_extra.GetOverlayTarget(), from_grave);
  // For the rest of the turn the summoned monster alone may attack: neither a bystander nor the
  // Dragon Pair itself can.
  EXPECT_TRUE(board.CanAttack(from_grave));
  EXPECT_FALSE(board.CanAttack(other) || board.CanAttack(xyz));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
}

// Banished and brought back, the summoned Dragon is another monster, which may not attack either.
TEST(Number, TheDragonPairsSummonedMonsterThatLeftAndCameBackCannotAttack) {
  Board board;
  Card xyz = PlaceXyz(board, kDragonPair, 1);
  Card from_extra = board.Place(me, LOCATION_EXTRA, kDragonHandler);
  Card from_grave = board.Place(me, LOCATION_GRAVE, kStripper);
  board.Activate(xyz)
      .Choose(Group().AddCard(from_extra).AddCard(from_grave))
      .Choose(from_grave)
      .Resolve();
  ASSERT_TRUE(board.CanAttack(from_grave));
  board
      .Do(me,
          [&](const Call&) {
            // Leaves and returns within one effect. The permission to attack was tied to the
            // monster as it was summoned, so the returned one falls under the ban like the others.
            Duel::Remove(from_grave, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(from_grave);
          })
      .Resolve();
  ASSERT_TRUE(from_grave.IsOnField());
  EXPECT_FALSE(board.CanAttack(from_grave));
}

TEST(Number, TheDragonPairNeedsTwoNamesAndSummonsOnlyWhereThereIsRoom) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kDragonPair, 1);
    // Two places hold a Dragon Number, but both cards have the same name, so no legal pair exists.
    board.Place(me, LOCATION_EXTRA, kDragonHandler);
    board.Place(me, LOCATION_GRAVE, kDragonHandler);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
  Board board({.mode = DUEL_MODE_MR4});  // where an Extra Deck monster needs the free Extra zone
  Card xyz = board.Place(me, LOCATION_EMZONE, kDragonPair);
  board.Attach(xyz);
  Card from_extra = board.Place(me, LOCATION_EXTRA, kDragonHandler);
  Card from_grave = board.Place(me, LOCATION_GRAVE, kStripper);
  // The Dragon Pair occupies its player's Extra Monster Zone, so the Number from the Extra Deck
  // has nowhere to go. That leaves the one in the Graveyard, and no second choice is scripted.
  board.Activate(xyz).Choose(Group().AddCard(from_extra).AddCard(from_grave)).Resolve();
  EXPECT_TRUE(from_grave.IsOnField());
  EXPECT_EQ(from_extra.GetOverlayTarget(), from_grave);
}

TEST(Number, TheDragonPairIsOncePerTurnByNameAndCannotBeTargetedByTheOpponent) {
  Board board;
  Card first = PlaceXyz(board, kDragonPair, 1), second = PlaceXyz(board, kDragonPair, 1);
  board.Place(me, LOCATION_EXTRA, kDragonHandler);
  board.Place(me, LOCATION_GRAVE, kStripper);
  board.Fill(me, LOCATION_GRAVE, 0);
  board.Do(opponent, [&](const Call& call) { EXPECT_FALSE(first.IsCanBeEffectTarget(call.e)); })
      .Resolve();
  board.Do(me, [&](const Call& call) { EXPECT_TRUE(first.IsCanBeEffectTarget(call.e)); }).Resolve();
  board.Activate(first).ChooseAny(2).ChooseAny().Resolve();
  // Gives the second copy a fresh legal pair, so that only the limit on the name can refuse it.
  board.Place(me, LOCATION_EXTRA, kDragonHandler);
  board.Place(me, LOCATION_GRAVE, kStripper);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Number, TheSuccessorCallerGainsTheAttackersOriginalAtkOnceATurn) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  board.Affect(xyz, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // Raises the attacker to 2500. The Number goes from 1000 to 2800, so it gained the original 1800
  // and not the current value.
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 700);
  board.Affect(foe, EFFECT_EXTRA_ATTACK, 1);
  board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  board.Attack(foe, xyz).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 2800);
  // The monster attacks once more in the same turn, and 2800 stays 2800: the gain is not repeated.
  // Both monsters are kept from being destroyed so that this second battle can take place.
  board.Attack(foe, xyz).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 2800);
  board.EndTurn().Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

// The attacker returns to the hand as the cost of its own trigger before the Number's trigger is
// activated: it is no longer the attacker, and the Number gains nothing.
TEST(Number, TheSuccessorCallerGainsNothingFromAnAttackerThatLeftBeforeItsTrigger) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.MovesItselfOn(foe, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, true);
  board.Attack(foe, xyz).Resolve();
  ASSERT_TRUE(foe.IsLocation(LOCATION_HAND));
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

// Sent to the Graveyard by the cost of the attacker's own trigger before its trigger is activated,
// where under the older rules its trigger follows it, the Number is out of the battle: the attack
// is on it no more, and its link does not target the attacker.
TEST(Number, TheSuccessorCallerThatLeftTheBattleBeforeItsTriggerTargetsNothing) {
  Board board({.mode = DUEL_MODE_MR4, .turn_player = opponent});
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  ForcedTrigger(foe, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
      .SetCountLimit(1)
      .SetCost([xyz](const Call& call) {
        // A probe merely asks whether the cost can be paid. The Number must leave on the real
        // payment alone, or it would be gone before the trigger was even activated.
        if (call.IsProbe()) return true;
        Duel::SendtoGrave(xyz, REASON_COST);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
  int targeted = 0;
  // Looks at every chain link as it is made and counts those that target the attacker. The count
  // is read afterwards, which catches a link that targeted it and then did nothing.
  DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAINING)
      .SetOperation([&targeted, foe](const Call& call) {
        targeted += Duel::GetChainInfo(call.ev).target_cards.IsContains(foe);
      })
      .RegisterFor(opponent);
  board.Attack(foe, xyz).By(opponent).No().Resolve();
  ASSERT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(targeted, 0);
}

// What befalls the attacker or the Number while the Number's link waits: a card banished and
// returned is a new card to the link; one turned face-down and up again, or taken, is still held.
TEST(Number, TheSuccessorCallerGainsOnlyWhileItAndTheAttackerAreStillHeld) {
  struct Case {
    WhileItWaits befalls;
    bool the_attacker;
    int attack;
    bool replayed;
  };
  for (const Case& c :
       {Case{kBanishedAndReturned, true, 1000, false},
        Case{kBanishedAndReturned, false, 1000, true},
        Case{kTurnedFaceDownAndUp, false, 2800, false}, Case{kTaken, false, 2800, true}}) {
    SCOPED_TRACE(std::string(c.befalls.what) + (c.the_attacker ? " attacker" : " Number"));
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
    board.Affect(xyz, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    // Named so that it outlives the statement: `play` is a reference to what the chained calls
    // return, and the rest of the script is added to it in the branches below.
    Play attack = board.Attack(foe, xyz);
    Play& play =
        attack.Forced(xyz).Meanwhile([&] { c.befalls.befalls(c.the_attacker ? foe : xyz); });
    // A new monster in the target's zone, or a target gone to the attacker's side, lets the
    // attacker give up the attack.
    if (c.replayed) {
      play.By(opponent).No().Resolve();
    } else {
      play.Resolve();
    }
    ASSERT_TRUE(xyz.IsOnField());
    // Either 1000, with nothing gained, or 1000 + 1800 where the link still holds both cards.
    EXPECT_EQ(xyz.GetAttack(), c.attack);
  }
}

TEST(Number, TheSuccessorCallerTurnedFaceDownGainsNothing) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  board.Affect(xyz, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(foe, xyz)
      .Forced(xyz)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again only to read its ATK. The gain was skipped for good at resolution and does not
  // arrive late.
  Duel::ChangePosition(xyz, POS_FACEUP_ATTACK);
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

// All three conditions of the name hold here: no material is attached, the destruction is by an
// effect, and a successor lies in the Extra Deck. The destroyed Number is taken out of the
// Graveyard and becomes the successor's sole material.
TEST(Number, TheSuccessorCallerBecomesTheMaterialOfItsSuccessorWhenDestroyedBareByAnEffect) {
  Board board;
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  Card successor = board.Place(me, LOCATION_EXTRA, kSuccessor);
  board.Destroy(opponent, xyz).Resolve();
  ASSERT_TRUE(successor.IsOnField());
  EXPECT_TRUE(successor.IsXyzSummoned() && successor.IsControler(me));
  EXPECT_TRUE(successor.GetOverlayGroup().Equal(xyz));
}

// Its player picks the successor, and only a material that its own player must use stops it.
TEST(Number, TheSuccessorCallerAnswersToItsOwnPlayer) {
  // The monster that must be used as material stands on one side, then on the other. On the
  // opponent's side it binds the opponent and has no bearing; on the Number's own side it would
  // have to be used, so the summon fails and the Number stays in the Graveyard.
  for (Player bound : {opponent, me}) {
    Board board;
    Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
    board.Place(me, LOCATION_EXTRA, kSuccessor);
    // A second copy of the successor makes the pick a choice, and checking this very card shows
    // whose answer was taken.
    Card chosen = board.Place(me, LOCATION_EXTRA, kSuccessor);
    PlayerEffect(board.Place(bound, LOCATION_MZONE), LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL,
                 Side::You)
        .SetValue(REASON_XYZ)
        .Register();
    if (bound == me) {
      board.Destroy(opponent, xyz).Resolve();
      EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE) && chosen.IsLocation(LOCATION_EXTRA));
      continue;
    }
    board.Destroy(opponent, xyz)
        .Forced(xyz)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA); })
        .Choose(chosen)
        .Resolve();
    EXPECT_TRUE(chosen.IsOnField() && chosen.GetOverlayGroup().Equal(xyz));
  }
}

TEST(Number, TheSuccessorCallerCallsNothingOnceItLeftTheGraveyard) {
  Board board;
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  Card successor = board.Place(me, LOCATION_EXTRA, kSuccessor);
  Card banisher = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [xyz](const Call&) {
                                     Duel::Remove(xyz, POS_FACEUP, REASON_EFFECT);
                                   }});
  // The trigger is already on the chain when the Number is banished. With the card gone from the
  // Graveyard there is nothing to use as material, and the successor stays in the Extra Deck.
  board.Destroy(opponent, xyz)
      .RespondWhen([&] { return xyz.IsLocation(LOCATION_GRAVE); }, banisher)
      .Resolve();
  EXPECT_TRUE(successor.IsLocation(LOCATION_EXTRA));
}

TEST(Number, TheSuccessorCallerStaysInTheGraveyardAfterBattleOrWithMaterial) {
  {
    Board board;
    Card xyz = PlaceXyz(board, kSuccessorCaller, 1);
    Card successor = board.Place(me, LOCATION_EXTRA, kSuccessor);
    // The offer to detach is declined so that the Number is destroyed while it still holds a
    // material. That alone is enough to keep the successor away.
    board.Destroy(opponent, xyz).By(me).No().Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(successor.IsLocation(LOCATION_EXTRA));
  }
  Board board;
  Card xyz = PlaceXyz(board, kSuccessorCaller, 0);
  Card successor = board.Place(me, LOCATION_EXTRA, kSuccessor);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Runs into a monster with 3000 ATK and is destroyed bare, but by battle and not by an effect.
  board.Attack(xyz, foe).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(successor.IsLocation(LOCATION_EXTRA));
}

// ---- Alternative Xyz Summons

TEST(Number, TheStripperIsSummonedOnAFaceUpMonsterThatCountsAsTheNamedCard) {
  for (bool face_up : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kStripper);
    Lying lying = face_up ? Lying{} : Lying{.position = POS_FACEDOWN_DEFENSE};
    Card base = board.Place(me, LOCATION_MZONE, kCountsAsBase, lying);
    Card material = board.Attach(base);
    // Has no claim to the named card's name, so it must not be offered as a base.
    board.Place(me, LOCATION_MZONE, {.level = 8});
    EXPECT_EQ(board.CanSpecialSummon(xyz, 0), face_up);
    if (!face_up) continue;
    board.SpecialSummon(xyz, 0).Choose(base).Resolve();
    // The monster beneath passes its own materials on, so the summoned Number holds two cards.
    // Each is worth 200 ATK: 3300 + 400.
    EXPECT_TRUE(xyz.GetOverlayGroup().Equal(Group().AddCard(base).AddCard(material)));
    EXPECT_EQ(xyz.GetAttack(), 3300 + 400);
  }
}

TEST(Number, TheStripperAttachesTheOpponentsSpellsAndTrapsThatCannotAnswer) {
  Board board;
  Card xyz = PlaceXyz(board, kStripper, 0);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card left = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The Trap could be activated in answer, but cards chosen as targets may not respond, so it must
  // not be offered. It is attached unused.
  board.Activate(xyz, 1).Choose(Group().AddCard(trap).AddCard(spell)).NeverOffering(trap).Resolve();
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(Group().AddCard(trap).AddCard(spell)));
  EXPECT_EQ(xyz.GetAttack(), 3300 + 400);
  EXPECT_TRUE(left.IsOnField());
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

TEST(Number, TheStripperDropsToAnOriginalAtkOfFifteenHundredToAttackDirectly) {
  Board board;
  Card xyz = PlaceXyz(board, kStripper, 2);
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Activate(xyz, 2).Choose(xyz.GetOverlayGroup().GetFirst()).Resolve();
  EXPECT_EQ(xyz.GetBaseAttack(), 1500);
  EXPECT_FALSE(board.CanActivate(xyz, 2));
  board.Attack(xyz).Resolve();
  // One of two materials is spent. The base drops to 1500 and the material left still adds 200,
  // hence 1700 damage past a monster with 3000 ATK. The base returns to 3300 when the turn ends.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700);
  board.EndTurn().Resolve();
  EXPECT_EQ(xyz.GetBaseAttack(), 3300);
}

// Face-down as its effect resolves, it keeps its base ATK but may attack directly all the same.
TEST(Number, TheStripperTurnedFaceDownBeforeItsDropResolvesStillAttacksDirectly) {
  Board board;
  Card xyz = PlaceXyz(board, kStripper, 2);
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Activate(xyz, 2)
      .Choose(xyz.GetOverlayGroup().GetFirst())
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(xyz, POS_FACEUP_ATTACK);
  EXPECT_EQ(xyz.GetBaseAttack(), 3300);
  EXPECT_TRUE(xyz.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

TEST(Number, TheRankerIsSummonedOnADarkXyzMonsterOfRankEightToTenWithTwoMaterials) {
  struct Case {
    Plain base;
    int materials;
    bool offered;
  };
  // The rows step over each limit by itself: Ranks 8 and 10 are accepted and 7 and 11 are not,
  // then one material too few, the wrong attribute, and a monster that is no Xyz Monster.
  const Case cases[] = {
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 8}, 2, true},
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 10}, 2, true},
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 7}, 2, false},
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 11}, 2, false},
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_DARK, .level = 9}, 1, false},
      {{.type = TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT, .level = 9}, 2, false},
      {{.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .level = 9}, 2, false},
  };
  for (const Case& c : cases) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kRanker);
    Card base = board.Place(me, LOCATION_MZONE, c.base);
    for (int i = 0; i < c.materials; ++i) board.Attach(base);
    EXPECT_EQ(board.CanSpecialSummon(xyz, 0), c.offered);
  }
}

TEST(Number, TheRankerGainsDefenseForTheRanksYouControl) {
  Board board;
  Card xyz = PlaceXyz(board, kRanker, 0);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4},
              {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  // 15 is the sum of the Ranks that count: its own 11 and the face-up ally's 4. The face-down ally
  // and the opponent's monster add nothing.
  EXPECT_EQ(xyz.GetDefense(), 3000 + 200 * 15);
}

TEST(Number, TheRankerBurnsForEachOpposingCardActivationWhileItHasMaterial) {
  for (int materials : {0, 1}) {
    Board board({.turn_player = opponent});
    PlaceXyz(board, kRanker, materials);
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    // Gives the Spell an activation of its own with nothing to do. Playing a card from the hand
    // counts, while the monster's effect activated next does not, so at most one burn of 600 is
    // expected.
    Activation(spell).SetOperation({}).Register();
    Card monster = board.PlaceQuick(opponent, TYPE_MONSTER);
    board.Activate(spell).Resolve();
    board.Activate(monster).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600 * materials);
  }
}

TEST(Number, TheRankerDestroysTheOpponentsMonstersWithNoMoreDefense) {
  Board board;
  Card xyz = PlaceXyz(board, kRanker, 2);
  // Read from the board instead of written as a number, since it depends on the Ranks its
  // controller has. The opposing monsters are then placed exactly at and one above it.
  int defense = xyz.GetDefense();
  Card weaker = board.Place(opponent, LOCATION_MZONE, {.defense = defense});
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.defense = defense + 1});
  Card hidden =
      board.Place(opponent, LOCATION_MZONE, {.defense = 0}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {.defense = 0});
  board.Activate(xyz, 1).ChooseAny().Resolve();
  EXPECT_FALSE(weaker.IsOnField());
  EXPECT_TRUE(stronger.IsOnField() && hidden.IsOnField());
  // Gives a second use a target, with one material still attached, so the refusal is due to the
  // limit.
  board.Place(opponent, LOCATION_MZONE, {.defense = 0});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

// ---- Numbers that name another card

constexpr Lying kMarked = {.summoned = SUMMON_TYPE_SPECIAL + 0x53b};

TEST(Number, TheMarkedWinnerIsOverwhelmingInTheOpponentsTurnOnlyWhenMarked) {
  for (bool marked : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kMarkedWinner, marked ? kMarked : Lying{});
    EXPECT_EQ(xyz.GetAttack(), 10000);
    board.EndTurn().Resolve();
    // The mark adds 100000 in the opponent's turn. In its controller's own turn both versions
    // stand at 10000, which is checked first.
    EXPECT_EQ(xyz.GetAttack(), marked ? 110000 : 10000);
    EXPECT_EQ(xyz.GetDefense(), marked ? 110000 : 10000);
  }
}

TEST(Number, TheMarkedWinnerWinsAtTheEndOfTheOpponentsTurnInWhichItDidNotBattle) {
  for (bool marked : {true, false}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kMarkedWinner, marked ? kMarked : Lying{});
    board.EndTurn().Resolve();
    // The first EndTurn enters the opponent's turn, the second runs through its end, where the win
    // is decided. An unmarked copy under the same conditions ends with no winner at all.
    board.EndTurn().Resolve();
    EXPECT_EQ(board.Winner(), marked ? std::optional<Player>(me) : std::nullopt);
  }
}

TEST(Number, TheMarkedWinnerWinsEvenWithItsEffectsNegated) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kMarkedWinner, kMarked);
  board.Affect(xyz, EFFECT_DISABLE);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(board.Winner(), me);
}

TEST(Number, TheMarkedWinnerDoesNotWinInTheTurnItArrived) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_EXTRA, kMarkedWinner);
  // Summoned during the opponent's turn and with the marked summon type. That turn ends without a
  // win; its controller's turn passes, and only the end of the next opposing turn gives the win.
  board.SummonByEffect(xyz, {.type = kMarked.summoned, .ignore_conditions = true}).Resolve();
  ASSERT_TRUE(xyz.IsSummonType(kMarked.summoned));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.Winner());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(board.Winner(), me);
}

TEST(Number, TheMarkedWinnerDrawsEveryAttackOntoItself) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kMarkedWinner, kMarked);
  Card other = board.Place(me, LOCATION_MZONE);
  board.EndTurn().Resolve();
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.ToBattlePhase().Resolve();
  Group targets = foe.GetAttackableTarget().monsters;
  EXPECT_TRUE(targets.Equal(xyz));
  (void)other;
}

TEST(Number, TheMarkedWinnerNegatesAnAttackForLifePointsEvenUnmarked) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kMarkedWinner, 1);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  // The attack is aimed at another monster with 0 ATK, so it would have been destroyed without the
  // negation. The gain equals the attacker's 1200 ATK.
  board.Attack(foe, mine).By(me).Trigger(xyz).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000 + 1200);
}

// An attacker that has left the battle while the link waits, or changed sides, has no attack left
// to negate, and no Life Points are gained.
TEST(Number, TheMarkedWinnerGainsOnlyForAnAttackItNegates) {
  for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(meanwhile.what);
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, kMarkedWinner, 1);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0});
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
    board.Attack(foe, mine)
        .By(me)
        .Trigger(xyz)
        .Meanwhile([&] { meanwhile.befalls(foe); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Number, TheCopierNegatesEveryOtherFaceUpXyzMonsterWhenSpecialSummoned) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kCopier);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, {.level = 4});
  Card mine = board.Place(me, LOCATION_MZONE, kDrawer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kWarden);
  // Face-down as the negation resolves, so it is not caught. Flipped afterwards it still works,
  // which shows that the negation marks the monsters present and is no lasting field effect.
  Card hidden = board.Place(opponent, LOCATION_MZONE, kWarden, {.position = POS_FACEDOWN_DEFENSE});
  board.SpecialSummon(xyz, Which::kStandard).Choose(materials).Resolve();
  EXPECT_TRUE(mine.IsDisabled() && theirs.IsDisabled());
  EXPECT_FALSE(xyz.IsDisabled());
  board.ChangePosition(me, hidden, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(hidden.IsDisabled());
}

TEST(Number, TheCopierNegatesOnAnySpecialSummonOfIt) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, kCopier);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kWarden);
  // Returns from the Graveyard by an effect and with no materials, so the trigger cannot depend on
  // an Xyz Summon.
  board.SummonByEffect(xyz, {.ignore_revive_limit = true}).Resolve();
  ASSERT_TRUE(xyz.IsOnField());
  EXPECT_TRUE(theirs.IsDisabled());
}

TEST(Number, TheCopierTakesAnotherXyzMonstersNameAndEffectsForTheTurn) {
  Board board;
  Card xyz = PlaceXyz(board, kCopier, 1);
  board.Place(opponent, LOCATION_MZONE, kDrawer);
  board.Place(me, LOCATION_HAND);
  board.Activate(xyz, 1).Resolve();
  EXPECT_TRUE(xyz.IsCode(kDrawer));
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  // Index 0 is now the effect copied from the Drawer. The copying itself took no material, so the
  // single one pays for this: one card is sent and one drawn, and the hand is at 1 again.
  board.Activate(xyz, Which(0)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  board.EndTurn().Resolve();
  EXPECT_TRUE(xyz.IsCode(kCopier));
}

// Played with the Insect Xyz Monster that equips the opponent's monsters to itself (inzektor).
TEST(Number, TheCopierTakesAPublishedEquipAbilityWithItsPrivateLimitForTheTurn) {
  constexpr Passcode kEquipping = 26211048;
  Board board;
  Card xyz = PlaceXyz(board, kCopier, 2);
  Card insect = board.Place(opponent, LOCATION_MZONE, kEquipping);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 600});
  board.Activate(xyz, 1).Choose(insect).Resolve();
  // The ability is found under two codes: kEquipsOthers itself, and the same value plus
  // EFFECT_EQUIP_LIMIT for its private limit. Both must be copied, since the equipped card stays
  // only as long as the limit exists.
  ASSERT_EQ(xyz.GetCardEffect(kEquipsOthers).size(), 1u);
  ASSERT_EQ(xyz.GetCardEffect(kEquipsOthers + EFFECT_EQUIP_LIMIT).size(), 1u);
  board.Activate(xyz, 0).ChooseAny().Choose(foe).Resolve();
  EXPECT_EQ(foe.GetEquipTarget(), xyz);
  // The 500 gained equals half of the equipped monster's 1000 ATK.
  EXPECT_EQ(xyz.GetAttack(), 2100 + 500);
  board.EndTurn().Resolve();
  EXPECT_TRUE(xyz.GetCardEffect(kEquipsOthers + EFFECT_EQUIP_LIMIT).empty());
  EXPECT_FALSE(foe.IsOnField()) << "its equip ends with the copied limit";
}

TEST(Number, TheCopierTakesNothingOnceTurnedFaceDown) {
  Board board;
  Card xyz = PlaceXyz(board, kCopier, 1);
  board.Place(opponent, LOCATION_MZONE, kDrawer);
  board.Activate(xyz, 1)
      .Meanwhile([&] { Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(xyz.IsCode(kCopier));
}

TEST(Number, TheCopiersCopyIsOncePerTurnByName) {
  Board board;
  Card first = PlaceXyz(board, kCopier, 0), second = PlaceXyz(board, kCopier, 0);
  board.Place(opponent, LOCATION_MZONE, kWarden);
  // Neither copy has a material, so the effect is free and the second one's refusal is due to the
  // name alone.
  board.Activate(first, 1).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second, 1));
}

TEST(Number, TheMarkedWinnerDoesNotWinAfterBattlingAMonster) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kMarkedWinner, kMarked);
  board.EndTurn().Resolve();
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Affect(foe, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  // Without this the attack of a monster with 0 ATK into 110000 would empty the opponent's Life
  // Points, and there would be a winner for another reason. The battle has to happen and leave the
  // duel undecided.
  board.Affect(foe, EFFECT_AVOID_BATTLE_DAMAGE, 1);
  board.Attack(foe, xyz).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.Winner());
}

TEST(Number, TheFourCopierDestroysTheOpponentsCardsWhenTheyAttack) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kFourCopier, 0);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Attack(foe, xyz).By(me).Trigger(xyz).Resolve();
  EXPECT_FALSE(foe.IsOnField() || spell.IsOnField());
  EXPECT_TRUE(mine.IsOnField());
}

TEST(Number, TheFourCopierCopiesOnlyWithTheNamedMaterialWhichItMaySpend) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kFourCopier);
  Card plain = board.Attach(xyz);
  Card foe = board.Place(opponent, LOCATION_MZONE, kDrawer);
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 1000);
  // A material is attached, but not the named one, so having something to pay with is not enough.
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  Card named = board.Attach(xyz, kCopier);
  board.Place(opponent, LOCATION_MZONE, kWarden);
  // Spends the named material itself, which shows that it is needed at activation and not
  // afterwards. The plain one stays attached.
  board.Activate(xyz, 1).Choose(named).Choose(foe).Resolve();
  EXPECT_TRUE(xyz.IsCode(kDrawer));
  // The target stands at 3200 through the boost, but its original 2200 is what is added: 2800 +
  // 2200.
  EXPECT_EQ(xyz.GetAttack(), 2800 + 2200);
  EXPECT_TRUE(plain.IsLocation(LOCATION_OVERLAY));
  board.Attach(xyz, kCopier);
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

// The copied monster while the link waits: turned face-down and up, or taken, it is still the
// target and is copied; banished and returned it is a new card, and nothing is copied.
TEST(Number, TheFourCopierCopiesOnlyItsTargetAsItStillIs) {
  for (auto [befalls, copies] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kFourCopier);
    Card named = board.Attach(xyz, kCopier);
    Card foe = board.Place(opponent, LOCATION_MZONE, kDrawer);
    board.Activate(xyz, 1).Choose(named).Meanwhile([&] { befalls.befalls(foe); }).Resolve();
    EXPECT_EQ(xyz.IsCode(kDrawer), copies) << befalls.what;
    EXPECT_EQ(xyz.GetAttack(), copies ? 2800 + 2200 : 2800) << befalls.what;
  }
}

TEST(Number, TheFourCopierTakesOnlyAnOpponentsFaceUpXyzMonster) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kFourCopier);
  board.Attach(xyz, kCopier);
  // Three monsters that each miss one condition: an Xyz Monster on the wrong side, an opposing
  // monster that is no Xyz Monster, and an opposing Xyz Monster that is face-down.
  board.Place(me, LOCATION_MZONE, kDrawer);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, kDrawer, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

TEST(Number, TheTakerAttachesAnOpponentsSpecialSummonedMonster) {
  Board board;
  Card xyz = PlaceXyz(board, kTaker, 0);
  Card normal = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_NORMAL});
  EXPECT_FALSE(board.CanActivate(xyz));
  Card special = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card other = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Activate(xyz).Choose(special).Resolve();  // its player chooses
  EXPECT_EQ(special.GetOverlayTarget(), xyz);
  EXPECT_TRUE(other.IsOnField());
  // `other` is still a legal target, and the Number is bare from the start, so no cost is missing:
  // the effect is simply used up.
  EXPECT_FALSE(board.CanActivate(xyz));
  EXPECT_TRUE(normal.IsOnField());
}

TEST(Number, TheTakerRevivesWhileTheNamedCardIsInTheGraveyardAndGainsItsOriginalAtk) {
  Board board;
  Card xyz = PlaceXyz(board, kTaker, 1);
  board.Place(me, LOCATION_GRAVE, kTakerKey);
  board.Destroy(opponent, xyz).By(me).Trigger(xyz).Resolve();
  ASSERT_TRUE(xyz.IsOnField());
  EXPECT_TRUE(xyz.IsControler(me));
  // Gains its original ATK of 2100 as Life Points. It comes back on its controller's side but may
  // not attack this turn.
  EXPECT_EQ(Duel::GetLP(me), 8000 + 2100);
  EXPECT_FALSE(board.CanAttack(xyz));
}

TEST(Number, TheTakerStaysWithoutMaterialOrWhenTheNamedCardLeaves) {
  {
    // The three parts each take away one condition: the material, then the named card, and last
    // the named card only after the trigger has been activated. In the last the trigger was legal,
    // so the Graveyard must be checked again at resolution.
    Board board;
    Card xyz = PlaceXyz(board, kTaker, 0);
    board.Place(me, LOCATION_GRAVE, kTakerKey);
    board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
  }
  {
    Board board;
    Card xyz = PlaceXyz(board, kTaker, 1);
    board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
  }
  Board board;
  Card xyz = PlaceXyz(board, kTaker, 1);
  Card key = board.Place(me, LOCATION_GRAVE, kTakerKey);
  Card banisher = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [key](const Call&) {
                                     Duel::Remove(key, POS_FACEUP, REASON_EFFECT);
                                   }});
  board.Destroy(opponent, xyz)
      .By(me)
      .Trigger(xyz)
      .RespondWhen([&] { return xyz.IsLocation(LOCATION_GRAVE); }, banisher)
      .Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Number, TheDifferenceBurnsAndBanishesAMonsterWhoseAtkChanged) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kDifference, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 700);
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // A lowered ATK is a change too. Together with the boosted monster it makes the target a choice,
  // while the unchanged third monster does not qualify.
  board.Affect(other, EFFECT_UPDATE_ATTACK, -300);
  board.Place(opponent, LOCATION_MZONE);
  board.Attach(xyz);
  board.Do(opponent, [](const Call&) {}).By(me).Respond(xyz).ChooseAny().Choose(foe).Resolve();
  // The damage is the gap between the current and the original ATK: 1700 - 1000 = 700.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 700);
  EXPECT_TRUE(foe.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(Number, TheDifferenceBanishesNothingWhenTheDifferenceIsGone) {
  Board board;
  Card xyz = PlaceXyz(board, kDifference, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Effect boost = board.Affect(foe, EFFECT_UPDATE_ATTACK, 700);
  // The boost ends while the link waits, so at resolution the gap is 0. No damage is dealt, and
  // the banishing depends on the damage.
  board.Activate(xyz).Meanwhile([&] { boost.Reset(); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(foe.IsOnField());
}

TEST(Number, TheDifferenceDoesNothingToATargetTurnedFaceDown) {
  Board board;
  Card xyz = PlaceXyz(board, kDifference, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Affect(foe, EFFECT_UPDATE_ATTACK, 700);
  // A face-down monster has no ATK to compare, so the boost that was there at activation no longer
  // counts.
  board.Activate(xyz).Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(foe.IsOnField());
}

TEST(Number, TheDifferenceRevivesWhileTheNamedCardIsInTheGraveyard) {
  for (bool key : {true, false}) {
    Board board;
    Card xyz = PlaceXyz(board, kDifference, 1);
    if (key) board.Place(me, LOCATION_GRAVE, kDifferenceKey);
    if (key) {
      board.Destroy(opponent, xyz).By(me).Trigger(xyz).Resolve();
    } else {
      board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
    }
    EXPECT_EQ(xyz.IsOnField(), key);
  }
}

TEST(Number, TheEquipperStrengthensAnotherXyzMonsterAndDiesInItsPlace) {
  Board board;
  Card xyz = PlaceXyz(board, kEquipper, 0);
  Card ally = board.Place(me, LOCATION_MZONE, kDrawer);
  // Not an Xyz Monster, so it is no legal target, and the ally is picked without a Choose.
  board.Place(me, LOCATION_MZONE);
  board.Activate(xyz).Resolve();
  ASSERT_EQ(xyz.GetEquipTarget(), ally);
  EXPECT_TRUE(xyz.IsControler(me));
  EXPECT_EQ(ally.GetAttack(), 2200 + 2000);
  board.Destroy(opponent, ally).Resolve();
  // The ally is saved because the Number equipped to it is destroyed in its place.
  EXPECT_TRUE(ally.IsOnField());
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(Number, TheEquipperGoesToTheGraveyardWithoutAFreeSpellAndTrapZoneOfYours) {
  Board board;
  Card xyz = PlaceXyz(board, kEquipper, 0);
  Card ally = board.Place(me, LOCATION_MZONE, kDrawer);
  // Three cards here, then the Continuous Trap that answers, then the Spell it moves: five Spell
  // and Trap Zones taken. One was still free at activation, so the shortage arises only while the
  // effect waits.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card filler =
      board.PlaceQuick(me, TYPE_TRAP | TYPE_CONTINUOUS, {.operation = [spell](const Call&) {
                         Duel::MoveToField(spell, me, {.location = LOCATION_SZONE});
                       }});
  board.Activate(xyz).Respond(filler).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(ally.GetAttack(), 2200);
}

TEST(Number, TheEquipperGoesToTheGraveyardWhenItsTargetTurnedFaceDown) {
  Board board;
  Card xyz = PlaceXyz(board, kEquipper, 0);
  Card ally = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Activate(xyz)
      .Meanwhile([&] { Duel::ChangePosition(ally, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

TEST(Number, TheEquipperBanishesACardWhileTheNamedCardIsAmongItsMaterials) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kEquipper);
  Card plain = board.Attach(xyz);
  Card foe = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  board.Attach(xyz, kEquipperKey);
  board.Attach(xyz);
  // Pays with the plain material, so the named card stays attached and goes on granting the
  // effect, which is asked for once more below.
  board.Activate(xyz, 1).Choose(plain).Choose(foe).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.CanActivate(xyz, 1)) << "as often as it has materials";
}

// The swarm's Token is declared for no player and its summon for the swarm's player: here the
// opponent.
TEST(Number, TheTokenSwarmsTokenIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  // The opponent is the controller here, so PLAYER_0 and the summoning player cannot be mixed up
  // without the check noticing.
  Card xyz = PlaceXyz(board, kTokenSwarm, 2, opponent);
  board.Activate(xyz).Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); }).Resolve();
}

}  // namespace

namespace {
// Banished and returned by the cost of the attacker's trigger as it is attacked, it is a new card
// that no attack targeted: its trigger is not offered. Banished and returned while that link
// waits, it attaches nothing.
TEST(Number, TheGuardBackAfterItLeftAttachesNothing) {
  for (bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "while it waits" : "before it is made");
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, kGuard, 0);
    board.Fill(me, LOCATION_GRAVE, 2);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    if (waiting) {
      board.Attack(foe, xyz)
          .By(me)
          .Trigger(xyz)
          .Meanwhile([&] { BanishAndReturn(xyz); })
          .By(opponent)
          .No()
          .Resolve();
    } else {
      ForcedTrigger(foe, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
          .SetCost([&](const Call& call) {
            // The move belongs to the payment. A probe must not banish anything, or asking whether
            // the trigger can be used would already change the battle.
            if (!call.IsProbe()) BanishAndReturn(xyz);
            return true;
          })
          .SetOperation([](const Call&) {})
          .Register();
      board.Attack(foe, xyz).Forced(foe).NeverOffering(xyz).By(opponent).No().Resolve();
    }
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
  }
}

// Its attacker banished and returned by the cost of its own answer to the attack is a new card out
// of the battle: the guard offers no negation for it.
TEST(Number, TheGuardDoesNotNegateAnAttackerThatLeft) {
  Board board({.turn_player = opponent});
  Card xyz = PlaceXyz(board, kGuard, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Quick(foe, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
      .SetCountLimit(1)
      .SetCost(BanishAndReturnItself)
      .SetOperation({})
      .Register();
  board.Attack(foe, xyz).Respond(foe).NeverOffering(xyz).Resolve();
  // No flag under its code is left on the guard, so no negation was recorded as used. It held a
  // material and was the target of the attack, so the attacker's departure is what closed the
  // offer.
  EXPECT_FALSE(xyz.HasFlagEffect(kGuard));
}
}  // namespace
