/*
 * Checks the fusion monsters of one card group by playing short duels on a simulated board and
 * comparing the result with the expected one. A test lays cards on a Board, opens a Play by
 * activating, destroying or fusing something, scripts the answers (trigger, choose, decline,
 * interfere), and calls Resolve before it reads locations, ATK, counters or life points. Work
 * passed to Meanwhile runs while the link waits, which is how a target or a source is changed
 * between activation and resolution. Loops build a fresh Board for each case, so once-per-turn
 * limits and life points do not carry over from one case to the next.
 */
#include "fusion_board.h"
#include "summon_kinds.h"

namespace {

// Laid face-down where a test needs a monster that an effect must pass over, or a fusion whose own
// trigger must stay silent.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr CounterKind kCounter{0x1149};
// These set just the property under test; everything else stays at the defaults of Plain. The
// expected results below rest on such a default, for instance an ATK of 1000.
const Plain kMachine = {.race = RACE_MACHINE}, kPyro = {.race = RACE_PYRO};
const Plain kFish = {.race = RACE_FISH}, kRock = {.race = RACE_ROCK}, kFiend = {.race = RACE_FIEND};
const Plain kTriplet = {.code = 27288416};

// A monster whose ignition effect Special Summons those cards.
Card Summoning(Card monster, Group cards) {
  // Registered for the hand as well as the field, so a monster can summon itself from the hand.
  // The group is captured by value because the lambda runs long after this call has returned.
  Ignition(monster, LOCATION_MZONE | LOCATION_HAND)
      .SetOperation([cards](const Call& call) { Duel::SpecialSummon(cards, call.tp); })
      .Register();
  return monster;
}

// Rows sharing a code hold one accepted list and then one or two refused ones that differ from it
// in a single material, so a failing row points at the requirement that broke.
TEST(RemovalFusions, Materials) {
  // These materials are laid in the Monster Zone instead of the default place; the refused row
  // swaps the second one for a plain monster left at that default.
  const LaidMaterial synchro = {{.type = TYPE_SYNCHRO}, LOCATION_MZONE};
  const LaidMaterial pendulum = {{.type = TYPE_PENDULUM, .attribute = ATTRIBUTE_DARK}};
  ExpectMaterials({
      {10365322, {{kMachine}, {kPyro}}, true},
      {10365322, {{kMachine}, {kMachine}}, false},
      {13735899, {{{.race = RACE_SPELLCASTER}}, {{.race = RACE_DRAGON}}}, true},
      {13735899, {{{.race = RACE_SPELLCASTER}}, {}}, false},
      {13803864, {{kTriplet}, {kTriplet}, {kTriplet}}, true},
      {13803864, {{kTriplet}, {kTriplet}, {}}, false},
      {17412721, {synchro, {{.type = TYPE_XYZ}, LOCATION_MZONE}}, true},
      {17412721, {synchro, {}}, false},
      {21861412, {{{.level = 5}}, {kRock}}, true},
      {21861412, {{}, {kRock}}, false},
      {22070401, {pendulum, pendulum, pendulum}, true},
      {22070401, {pendulum, pendulum, {{.type = TYPE_PENDULUM}}}, false},
      {26273196, {{{.code = 71625222}}, {{.type = TYPE_EFFECT}}}, true},
      {26273196, {{{.code = 71625222}}, {}}, false},
      {28143384, {{kFiend}, {kFiend}}, true},
      {28143384, {{kFiend}, {{.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND}}}, false},
      {28143384, {{kFiend}, {}}, false},
  });
}

TEST(RemovalFusions, TheBombBurnsOnlyWhenBothReachTheGraveyard) {
  // The order matters: the check on the foe uses twist >= kTaken, which must cover kTaken,
  // kBombGone and kDeclined, the three cases in which the foe is not destroyed. A new twist has to
  // be put on the right side of that border.
  enum Twist { kNone, kBanished, kTaken, kBombGone, kDeclined };
  for (Twist twist : {kNone, kBanished, kTaken, kBombGone, kDeclined}) {
    SCOPED_TRACE(twist);
    Board board;
    Card bomb = board.Place(me, LOCATION_EXTRA, 10365322);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
    Card spared = board.Place(opponent, LOCATION_MZONE);
    // The foe is still destroyed but is banished instead of reaching the Graveyard, so the two
    // cards do not both arrive there and no damage follows.
    if (twist == kBanished) board.Affect(foe, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    Play play = FuseFromHand(board, {kMachine, kPyro});
    if (twist == kDeclined) {
      play.Decline(bomb).Resolve();
    } else {
      play.Trigger(bomb)
          .Choose(foe)
          .Meanwhile([&] {
            if (twist == kTaken) Duel::GetControl(foe, me);
            // The bomb leaves by itself here, which is why it is off the field although the foe
            // survives.
            if (twist == kBombGone) Duel::SendtoDeck(bomb, SEQ_DECKTOP, REASON_EFFECT);
          })
          .Resolve();
    }
    EXPECT_EQ(bomb.IsOnField(), twist == kTaken || twist == kDeclined);
    EXPECT_EQ(foe.IsOnField(), twist >= kTaken);
    EXPECT_TRUE(spared.IsOnField());
    // The damage is the foe's ATK: 8000 - 1700 = 6300. In the other four cases at least one of the
    // two cards misses the Graveyard, so life points stay at 8000.
    EXPECT_EQ(Duel::GetLP(opponent), twist == kNone ? 6300 : 8000);
  }
}

TEST(RemovalFusions, AMonsterThatSummonsItselfGetsItsWholeTypeBanished) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 13735899);
  EXPECT_FALSE(fusion.IsCanBeFusionMaterial());
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFish);
  Card set = board.Place(opponent, LOCATION_MZONE, kFish, kSet);
  Card fish = board.Place(me, LOCATION_HAND, kFish);
  // The fish is both the summoner and the summoned monster, so the two Types agree by themselves
  // and the fusion may trigger.
  board.Activate(Summoning(fish, fish)).Trigger(fusion).Resolve();
  EXPECT_TRUE(fish.IsLocation(LOCATION_REMOVED) && theirs.IsLocation(LOCATION_REMOVED));
  // A face-down monster shows no Type, so this Fish stays although it shares the banished one's.
  EXPECT_TRUE(set.IsOnField());
  // The fusion pays for the banishing with 100 of its own ATK, measured here against its base
  // value.
  EXPECT_EQ(fusion.GetAttack(), fusion.GetBaseAttack() - 100);
  Card rock = board.Place(me, LOCATION_HAND, kRock);
  // The rock also summons itself and so would qualify just as the fish did. What holds the fusion
  // back is that its effect was already used this turn.
  board.Activate(Summoning(rock, rock)).NeverOffering(fusion).Resolve();
}

// A summon by a procedure, even one that brings out the monster that carries it, has no summoning
// effect: nothing is recorded.
TEST(RemovalFusions, NoSummonByAProcedureMakesCandidates) {
  for (SummonKind kind : kAllSummonKinds) {
    // The effect summon is the one kind that does have a summoning effect, so it is left out and
    // covered by the tests around this one.
    if (kind == SummonKind::kEffect) continue;
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 13735899);
    board.Place(opponent, LOCATION_MZONE);
    LaidSummon summon = LaySummon(board, kind);
    summon.play.NeverOffering(fusion).Resolve();
    // Guards against an empty pass: without it, a procedure that failed to summon anything would
    // also leave the fusion silent.
    EXPECT_TRUE(summon.monster.IsLocation(LOCATION_MZONE));
  }
}

TEST(RemovalFusions, ATargetTurnedFaceDownTakesNoneOfItsTypeAway) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 13735899);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFish);
  Card fish = board.Place(me, LOCATION_HAND, kFish);
  // The target is turned over after the trigger has been activated. At resolution it has no
  // visible Type to go by, so neither it nor the opponent's Fish is banished.
  board.Activate(Summoning(fish, fish))
      .Trigger(fusion)
      .Meanwhile([&] { Duel::ChangePosition(fish, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(fish.IsOnField() && theirs.IsOnField());
}

TEST(RemovalFusions, OnlyThisChainsSummonsByAMonsterOfTheSameTypeAreCandidates) {
  Board board;
  Card fusion = board.Place(opponent, LOCATION_MZONE, 13735899);
  Group fish = board.Fill(me, LOCATION_GRAVE, 3, kFish);
  Card rock = board.Place(me, LOCATION_GRAVE, kRock);
  // Every call puts a new Fish in my hand to do the summoning. It acts from the hand and stays
  // there, so it does not disturb the count of monsters on the field at the end.
  auto summoner = [&](Group cards) {
    return Summoning(board.Place(me, LOCATION_HAND, kFish), cards);
  };
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kFish)).NeverOffering(fusion).Resolve();
  // A Fish summons a Rock: the summoner is a monster, but the Types differ.
  board.Activate(summoner(rock)).NeverOffering(fusion).Resolve();
  // Declining leaves the effect unused and fish[0] on the field, which sets up the next chain:
  // fish[0] was a candidate here and must not be one there.
  board.Activate(summoner(fish[0])).Decline(fusion).Resolve();
  // The offer holds the two monsters of this chain and not fish[0], so candidates do not outlive
  // the chain that summoned them.
  board.Activate(summoner(fish[1] + fish[2]))
      .Trigger(fusion)
      .Offering({fish[1], fish[2]})
      .Choose(fish[1])
      .Resolve();
  // Choosing fish[1] banishes the Fish monsters on the field, including fish[0] and the one
  // summoned first, which were no candidates themselves. The fusion and the Rock are what remains.
  EXPECT_TRUE(Duel::GetMatchingGroup(Both(LOCATION_MZONE)).Equal(fusion + rock));
}

// Summoned by a monster of its Type and then, in the same chain, returned to the hand and summoned
// again by a Spell: the monster on the field is a new card, which no such effect summoned.
TEST(RemovalFusions, ACandidateThatLeftAndCameBackIsNoLongerOne) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 13735899);
  Card fish = board.Place(me, LOCATION_GRAVE, kFish);
  Card summoner = board.Place(me, LOCATION_MZONE, kFish);
  // A quick effect is needed because the summoner has to respond to another link; an ignition
  // effect could not join the chain.
  Quick(summoner, LOCATION_MZONE)
      .SetOperation([fish](const Call& call) { Duel::SpecialSummon(fish, call.tp); })
      .Register();
  // Links resolve backwards: the summoner, second in the chain, brings the fish out first, and
  // then this first link returns it to the hand and summons it again.
  board
      .Do(me,
          [fish](const Call& call) {
            Duel::SendtoHand(fish, REASON_EFFECT);
            Duel::SpecialSummon(fish, call.tp);
          })
      .Respond(summoner)
      .NeverOffering(fusion)
      .Resolve();
  EXPECT_TRUE(fish.IsLocation(LOCATION_MZONE));
}

TEST(RemovalFusions, AsManyMaterialsAsPossibleComeBack) {
  struct Case {
    // Copies waiting in the Graveyard, and other monsters of mine that take up zones beside the
    // fusion.
    int buried, occupied;
    bool one_at_a_time;
    int summoned;
  };
  // With 3 zones occupied, the destroyed fusion frees its own and leaves 5 - 3 = 2, so two of the
  // three copies return. In the last case the zones would hold all three, but the player may
  // summon just one at a time.
  for (Case c : {Case{1, 0, false, 1}, {3, 0, false, 3}, {3, 3, false, 2}, {3, 0, true, 1}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 13803864);
    board.Fill(me, LOCATION_MZONE, c.occupied);
    Group buried = board.Fill(me, LOCATION_GRAVE, c.buried, kTriplet);
    if (c.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Destroy(opponent, fusion).Trigger(fusion).ChooseAny(c.summoned).Resolve();
    EXPECT_EQ(buried.FilterCount([](Card m) { return m.IsOnField() && m.IsControler(me); }),
              c.summoned);
  }
  Board board;
  // A copy waits in the Graveyard and there is room for it, so the silence comes from the fusion
  // having been face-down when it was destroyed.
  Card set = board.Place(me, LOCATION_MZONE, 13803864, kSet);
  board.Place(me, LOCATION_GRAVE, kTriplet);
  board.Destroy(opponent, set).NeverOffering(set).Resolve();
}

TEST(RemovalFusions, TheRevivedMonsterIsBanishedWhenItsSummonerLeaves) {
  // The final check uses twist <= kReturned, so the two cases that banish the revived monster must
  // stay in front of the two that spare it.
  enum Twist { kDestroyed, kReturned, kNegated, kRevivedAgain };
  for (Twist twist : {kDestroyed, kReturned, kNegated, kRevivedAgain}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, 17412721);
    Card small = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    // A monster the revival has to pass over: the trigger below is resolved without a choice, and
    // the small monster is the one expected back.
    board.Place(me, LOCATION_GRAVE, {.level = 5});
    board.SummonByEffect(fusion).Trigger(fusion).Resolve();
    EXPECT_TRUE(small.IsLocation(LOCATION_MZONE) && small.IsControler(me) && small.IsDisabled());
    if (twist == kNegated) {
      // With its effects negated, the fusion no longer banishes the monster when it leaves.
      board.Do(opponent, [&](const Call& call) { fusion.NegateEffects(call.Handler()); }).Resolve();
    } else if (twist == kRevivedAgain) {
      // Leaving the field cuts the tie. The second summon comes from another effect, so the
      // fusion's departure no longer concerns this monster.
      board.Destroy(opponent, small).Resolve();
      board.SummonByEffect(small).Resolve();
    }
    if (twist == kReturned) {
      board.SendToHand(opponent, fusion).Resolve();
    } else {
      board.Destroy(opponent, fusion).Resolve();
    }
    EXPECT_EQ(small.GetLocation(), twist <= kReturned ? LOCATION_REMOVED : LOCATION_MZONE) << twist;
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 17412721);
  Card small = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // Declining does not use up the turn's one activation, so the copy summoned next can still
  // trigger.
  board.SummonByEffect(fusion).Decline(fusion).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_EXTRA, 17412721);
  board.SummonByEffect(copy)
      .Trigger(copy)
      .Choose(small)
      .Meanwhile([&] { Duel::ChangePosition(copy, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.Destroy(opponent, copy).Resolve();
  EXPECT_TRUE(small.IsOnField());  // face-down, the copy tied nothing to itself
  Card third = board.Place(me, LOCATION_EXTRA, 17412721);
  board.SummonByEffect(third).NeverOffering(third).Resolve();  // once per turn
  // This monster is still there to be revived, so the third copy was not silent for want of a
  // target.
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(RemovalFusions, TheRockSummonsAndReturnsButNotInOneChain) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 21861412);
  Card rock = board.Place(me, LOCATION_GRAVE, kRock);
  board.Place(me, LOCATION_GRAVE, 21861412);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  FuseFromHand(board, {{.level = 5}, kRock})
      .Trigger(fusion, 0)
      .Inspect([&] {
        // Looks at the fusion while its summoning trigger waits on the chain: none of its
        // activated effects may be added, so the return cannot answer its own summon.
        for (Effect e : fusion.GetOwnEffects())
          EXPECT_FALSE(e.IsActivated() && e.IsActivatable(me));
      })
      .Resolve();
  EXPECT_TRUE(rock.IsLocation(LOCATION_MZONE));
  // In a later chain the return is allowed. The opponent's face-down Trap is offered beside the
  // fusion and the rock, while the FIRE monster on my side is not.
  board.Activate(fusion).Offering({fusion, rock, trap}).Choose({rock, trap}).Resolve();
  EXPECT_TRUE(rock.IsLocation(LOCATION_HAND) && trap.IsLocation(LOCATION_HAND));
  // Puts a fresh card on the opponent's side, so the refusal that follows is due to the spent use
  // and not to an emptied field.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(fusion));
  // Its summoning effect is also once per turn, whichever copy uses it.
  Card copy = board.Place(me, LOCATION_EXTRA, 21861412);
  // Gives the second copy something to summon, so that its silence shows the shared limit.
  Card second_rock = board.Place(me, LOCATION_GRAVE, kRock);
  FuseFromHand(board, {{.level = 5}, kRock}).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsOnField() && second_rock.IsLocation(LOCATION_GRAVE));
}

TEST(RemovalFusions, CountersWeakenAllButDarkDragonsFromBothZones) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 22070401);
  Card ally = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  Group foes = board.Fill(opponent, LOCATION_MZONE, 3, {.type = TYPE_EFFECT});
  // Two cards are destroyed at once, one from the field and one from the hand, yet the fusion
  // receives a single counter.
  board.Destroy(me, foes[2] + board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_EQ(fusion.GetCounter(kCounter), 1);
  // One counter takes 200 from the default ATK of 1000, leaving 800. The ally is DARK and is
  // weakened all the same, so the Attribute alone does not exempt a monster.
  EXPECT_TRUE(ally.IsAttack(800) && foes[0].IsAttack(800) &&
              fusion.IsAttack(fusion.GetBaseAttack()));
  board.Activate(fusion).Resolve();
  EXPECT_TRUE(foes[0].IsDisabled() && foes[1].IsDisabled());
  EXPECT_FALSE(board.CanActivate(fusion));

  // The counter on the fusion is lost when it leaves the Monster Zone, so the checks after this
  // start from none.
  board.Destroy(opponent, fusion).Trigger(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_PZONE));
  board.Activate(fusion).Resolve();
  // Used from the Pendulum Zone, the effect places counters on the opponent's monsters. Two
  // monsters with one each make 2 x 200 = 400, so the ally falls from 1000 to 600.
  EXPECT_TRUE(ally.IsAttack(600) && foes[1].GetCounter(kCounter) == 1);
  EXPECT_FALSE(board.CanActivate(fusion));
  // Destroyed in the Pendulum Zone, it gets no second move: the trigger belongs to the Monster
  // Zone.
  board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
  board.EndTurn().Resolve();
  // The negation ends with the turn, although the card that caused it left the field before then.
  EXPECT_FALSE(foes[0].IsDisabled());
}

// Destroyed in the Monster Zone, it goes to the Pendulum Zone only while it is still the card the
// destruction sent face-up to the Extra Deck: banished and sent back while its link waits, it is a
// new card there and stays.
TEST(RemovalFusions, TheCounterFusionThatMovedOnAfterItsDestructionStaysWhereItWent) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 22070401);
  board.Destroy(opponent, fusion)
      .Trigger(fusion)
      .Meanwhile([&] {
        Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoExtraP(fusion, REASON_EFFECT);
      })
      .Resolve();
  // It lies in the same place and position as right after its destruction, so a check of location
  // and facing alone could not tell the two cases apart.
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA) && fusion.IsFaceup());
}

TEST(RemovalFusions, TheCoinDecidesOnlyWhoTakesTheDamage) {
  for (int toss : {COIN_HEADS, COIN_TAILS}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 26273196, {.summoned = SUMMON_TYPE_FUSION});
    // The same card, but not Fusion Summoned. It may not use the effect, yet its ATK still counts
    // toward the damage.
    Card revived = board.Place(me, LOCATION_MZONE, 26273196, {.summoned = SUMMON_TYPE_SPECIAL});
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {}, kSet);
    EXPECT_FALSE(board.CanActivate(revived));
    board.Rig({toss});
    // The call is heads in both runs, so the rigged toss alone decides whether it was right. A
    // right call hurts the opponent, a wrong one hurts me.
    board.Activate(fusion).Announce(COIN_HEADS).Resolve();
    Player hurt = toss == COIN_HEADS ? opponent : me;
    EXPECT_FALSE(Duel::IsExistingMatchingCard(Both(LOCATION_MZONE)));
    // Half of the destroyed monsters' ATK: two copies of the fusion plus one face-up monster of
    // 1000. The face-down one is destroyed too but adds nothing. With a base ATK of B the loss is
    // B + 500.
    EXPECT_EQ(Duel::GetLP(hurt), 8000 - (2 * fusion.GetBaseAttack() + 1000) / 2);
    EXPECT_EQ(Duel::GetLP(hurt.Opponent()), 8000);
  }
}

TEST(RemovalFusions, TheCoinIsCalledOnceATurnEvenByASurvivor) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 26273196, {.summoned = SUMMON_TYPE_FUSION});
  // Keeps the fusion on the field through its own destruction, so the refusal at the end tests the
  // turn limit and not the absence of the card.
  board.Affect(fusion, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(fusion).Announce(COIN_HEADS).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(RemovalFusions, WithNothingLeftToDestroyTheCoinHurtsNobody) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 26273196, {.summoned = SUMMON_TYPE_FUSION});
  board.Activate(fusion)
      .Meanwhile([&] { Duel::Destroy(fusion, REASON_EFFECT); })
      .Announce(COIN_HEADS)
      .Resolve();
  // The toss is not rigged, so either player might have been hurt. The sum of both life totals, 2
  // x 8000, covers both outcomes.
  EXPECT_EQ(Duel::GetLP(me) + Duel::GetLP(opponent), 16000);
}

TEST(RemovalFusions, TheFiendBuriesOneAndReturnsForTwoOfOneAttribute) {
  const Plain high = {.race = RACE_FIEND, .level = 6};
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, 28143384);
  Card first = board.Place(me, LOCATION_DECK, high);
  FuseFromHand(board, {kFiend, kFiend}).Trigger(fusion).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  // Sends the fusion to the Graveyard, the place its second effect is used from.
  board.Destroy(opponent, fusion).Resolve();
  Card copy = board.Place(me, LOCATION_EXTRA, 28143384);
  // The Deck again holds a monster that could be sent, so the copy's silence comes from the limit
  // it shares with the first fusion.
  board.Place(me, LOCATION_DECK, high);
  FuseFromHand(board, {kFiend, kFiend}).NeverOffering(copy).Resolve();
  board.Destroy(opponent, copy).Resolve();
  // None of the next four cards completes a pair with the first one: they include a Fiend without
  // the Level, one on the field instead of in the Graveyard, and one of the right Level but
  // another Attribute.
  board.Place(me, LOCATION_GRAVE, kFiend);
  board.Place(me, LOCATION_MZONE, high);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND, .level = 6});
  board.Place(me, LOCATION_GRAVE, 28143384);
  EXPECT_FALSE(board.CanActivate(fusion));
  Card second = board.Place(me, LOCATION_GRAVE, high);
  board.Activate(fusion).Choose({first, second}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, fusion).Resolve();
  // Two new monsters could pay the cost, so the effect is refused because it was already used this
  // turn.
  board.Fill(me, LOCATION_GRAVE, 2, high);
  EXPECT_FALSE(board.CanActivate(fusion));
}

// The large pool: forty Level 6 Fiends in the Graveyard, each of its own Attributes but for one
// pair, or with no pair at all.
TEST(RemovalFusions, TheFiendFindsTheOnePairOfOneAttributeInAFullGraveyard) {
  for (bool pair : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_GRAVE, 28143384);
    Group fiends;
    // Treats the numbers 1 to 40 as Attribute values. Many share bits, such as 1 and 3, so a
    // search that tested for overlap instead of equality would wrongly find pairs.
    for (int mask = 1; mask <= 40; ++mask) {
      fiends.AddCard(board.Place(me, LOCATION_GRAVE,
                                 {.attribute = Attribute(mask), .race = RACE_FIEND, .level = 6}));
    }
    if (!pair) {
      EXPECT_FALSE(board.CanActivate(fusion));
      continue;
    }
    // Matches fiends[22], because the loop began at 1 and index 22 holds value 23. Its Level 7
    // shows that a higher Level will do as well.
    Card twin = board.Place(me, LOCATION_GRAVE,
                            {.attribute = Attribute(23), .race = RACE_FIEND, .level = 7});
    board.Activate(fusion).Offering({fiends[22], twin}).Choose({fiends[22], twin}).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(fiends[22].IsLocation(LOCATION_REMOVED) && twin.IsLocation(LOCATION_REMOVED));
  }
}

// What is revived, summoned or sent at resolution is declared for no player, whoever uses the
// card: here its user is the opponent, who Fusion Summons it from the hand.
TEST(RemovalFusions, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Fuses for the opponent with a plain Spell given the general Fusion Summon effect. The Play is
  // returned unresolved, so the caller can go on to script the summoned monster's trigger.
  auto fuse = [](Board& board, std::initializer_list<Plain> materials) {
    Group cards;
    for (const Plain& material : materials) {
      cards.AddCard(board.Place(opponent, LOCATION_HAND, material));
    }
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Fusion::RegisterSummonEff(spell);
    return board.Activate(spell).Choose(cards);
  };
  {
    SCOPED_TRACE("the triplets' revival");
    Board board;
    Card fusion = board.Place(opponent, LOCATION_MZONE, 13803864);
    board.Place(opponent, LOCATION_GRAVE, kTriplet);
    board.Destroy(me, fusion)
        .Trigger(fusion)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Rock's summon");
    // The Spell is activated from the opponent's hand, so it has to be the opponent's turn. The
    // revival above needs no such setting, since a destruction starts it.
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_EXTRA, 21861412);
    fuse(board, {{.level = 5}, kRock})
        .Trigger(fusion, 0)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Fiend's send");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(opponent, LOCATION_EXTRA, 28143384);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_FIEND, .level = 6});
    fuse(board, {kFiend, kFiend})
        .Trigger(fusion)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

}  // namespace
