#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Plain kDragon = {.race = RACE_DRAGON};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

// My monster faces a weaker one in Defense Position, so that the battle deals no damage.
struct Victory : Board {
  explicit Victory(Passcode code, const Plain& victim = {}, const Lying& lying = {},
                   const BoardOptions& options = {})
      : Board(options),
        card(Place(me, LOCATION_MZONE, code, lying)),
        prey(Place(opponent, LOCATION_MZONE, victim, kDefending)) {}

  Play Win() { return Attack(card, prey); }
  void BanishTheLoser() { Affect(prey, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED); }

  // A forced trigger of `holder`'s on my monster destroying one in battle, used once, whose cost
  // banishes my monster and puts it back: an earlier link's cost that makes it a new card before
  // its own trigger is activated. Whether that cost has been paid.
  std::shared_ptr<bool> BringBackBeforeItsTrigger(Card holder) {
    auto moved = std::make_shared<bool>(false);
    ForcedTrigger(holder, LOCATION_MZONE, EVENT_BATTLE_DESTROYING)
        .SetCost([this, moved](const Call& call) {
          if (call.IsProbe()) return !*moved;
          *moved = true;
          BanishAndReturn(card);
          return true;
        })
        .SetOperation([](const Call&) {})
        .Register();
    return moved;
  }

  Card card, prey;
};

Card MyToken() {
  return Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_TOKEN); }));
}

TEST(BattleVictors, SomeNeedTheVictimToReachTheGraveyard) {
  const std::pair<Passcode, bool> cases[] = {
      {13386503, true},  {17185260, true},  {17706537, true},  {22587018, true},
      {23297235, true},  {12079734, false}, {13518809, false}, {18905769, false},
      {28736826, false}, {29311166, false}};
  for (auto [code, needs_grave] : cases) {
    SCOPED_TRACE(code);
    Victory duel(code);
    duel.BanishTheLoser();
    duel.Place(opponent, LOCATION_MZONE);
    duel.Place(me, LOCATION_DECK, code);
    duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .defense = 0});
    duel.Place(me, LOCATION_GRAVE, kDragon);
    Play play = duel.Win();
    (needs_grave ? play.NeverOffering(duel.card) : play.Decline(duel.card)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

// Declined, each of these leaves the board as the battle left it.
TEST(BattleVictors, TheOptionalTriggersCanBeDeclined) {
  for (Passcode code : {13386503, 17185260, 17313545, 22587018, 23297235, 30314994}) {
    SCOPED_TRACE(code);
    Victory duel(code, {.attribute = ATTRIBUTE_LIGHT});
    Card wind = duel.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
    duel.Place(me, LOCATION_DECK, code);
    duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .defense = 0});
    duel.Win().Decline(duel.card).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
    EXPECT_TRUE(duel.prey.IsLocation(LOCATION_GRAVE) && wind.IsFaceup());
    EXPECT_FALSE(duel.CanAttack(duel.card));
  }
}

TEST(BattleVictors, ACopyComesWithoutAChoice) {
  Victory duel(22587018);
  duel.Place(me, LOCATION_DECK, 22587018);
  duel.Place(me, LOCATION_DECK, 22587018);
  // A full field on the other side does not stop it.
  duel.Win()
      .Trigger(duel.card)
      .Meanwhile([&] {
        duel.Fill(opponent, LOCATION_MZONE, Duel::GetLocationCount(opponent, LOCATION_MZONE));
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

TEST(BattleVictors, AFireMonsterOfAnotherNameComesFromTheDeck) {
  Victory duel(23297235);
  Card fire = duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .defense = 200});
  duel.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .defense = 300});
  duel.Place(me, LOCATION_DECK, {.defense = 200});
  duel.Place(me, LOCATION_DECK, 23297235);
  duel.Win().Trigger(duel.card).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));
}

TEST(BattleVictors, TheTributeMakesRoomOnlyInAMainMonsterZone) {
  for (Location zone : {LOCATION_MZONE, LOCATION_EMZONE}) {
    Board board;
    Card card = board.Place(me, zone, 29311166);
    board.Fill(me, LOCATION_MZONE, Duel::GetLocationCount(me, LOCATION_MZONE));
    Card buried = board.Place(me, LOCATION_GRAVE, kDragon);
    Card held = board.Place(me, LOCATION_HAND, kDragon);
    Play play = board.Attack(card, board.Place(opponent, LOCATION_MZONE));
    if (zone == LOCATION_EMZONE) {
      play.NeverOffering(card).Resolve();
      continue;
    }
    play.Trigger(card).Offering({buried, held}).Choose(buried).Resolve();
    EXPECT_TRUE(card.IsReason(REASON_RELEASE));
    EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE));
  }
}

TEST(BattleVictors, TheVictimChangesSidesUnlessItLeftTheGraveyard) {
  for (bool left : {false, true}) {
    Victory duel(13386503);
    duel.Win()
        .Trigger(duel.card)
        .Meanwhile([&] { Duel::SendtoHand(left ? duel.prey : Card(), REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(duel.prey.IsInMainMZone(me) && duel.prey.IsPosition(POS_FACEUP_DEFENSE), !left);
  }
  Victory crowded(13386503);
  crowded.Fill(me, LOCATION_MZONE, 4);
  crowded.Win().NeverOffering(crowded.card).Resolve();
  // The zones are not counted again at resolution: without room the victim stays where it is.
  Victory filled(13386503);
  filled.Win()
      .Trigger(filled.card)
      .Meanwhile([&] { filled.Fill(me, LOCATION_MZONE, 4); })
      .Resolve();
  EXPECT_TRUE(filled.prey.IsLocation(LOCATION_GRAVE));
}

// While the link waits, this card goes to the hand, is turned face-down, or is banished and
// returned (a new card): the victim stays in the Graveyard. Turned face-down and up again, it is
// still the card that the link holds, and the victim comes.
TEST(BattleVictors, TheVictimChangesSidesOnlyWhileThisCardIsStillThereFaceUp) {
  struct Case {
    const char* what;
    void (*befalls)(Card);
    bool summons;
  };
  for (const Case& c : {
           Case{"sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); },
                false},
           Case{"turned face-down",
                [](Card card) { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); }, false},
           Case{"banished and returned", BanishAndReturn, false},
           Case{"turned face-down and up", TurnFaceDownAndUp, true},
       }) {
    SCOPED_TRACE(c.what);
    Victory duel(13386503);
    duel.Win().Trigger(duel.card).Meanwhile([&] { c.befalls(duel.card); }).Resolve();
    EXPECT_EQ(duel.prey.IsLocation(LOCATION_GRAVE), !c.summons);
    EXPECT_EQ(duel.prey.IsInMainMZone(me), c.summons);
  }
}

// The victim that its own trigger's cost banished, as the link before or after this card's, or that
// left the Graveyard and came back to it while the link waits (a new card), is not taken; one that
// my opponent took from me goes to my Graveyard and still comes to my field.
TEST(BattleVictors, TheVictimChangesSidesOnlyWhileItIsTheMonsterDestroyed) {
  {
    Victory duel(13386503, {.type = TYPE_EFFECT});
    duel.BanishesItselfOn(duel.prey, EVENT_BATTLE_DESTROYED);
    duel.Win().Trigger(duel.card).Trigger(duel.prey).Resolve();
    EXPECT_TRUE(duel.prey.IsLocation(LOCATION_REMOVED));
  }
  {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, 13386503);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
    board.BanishesItselfOn(attacker, EVENT_BATTLE_DESTROYED);
    board.Attack(attacker, card).Trigger(attacker).NeverOffering(card).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED));
  }
  {
    Victory duel(13386503);
    duel.Win()
        .Trigger(duel.card)
        .Meanwhile([&] {
          Duel::Remove(duel.prey, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(duel.prey, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(duel.prey.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 13386503);
  Card mine = board.Place(me, LOCATION_MZONE, {}, kDefending);
  Duel::GetControl(mine, opponent);
  board.Attack(card, mine).Trigger(card).Resolve();
  EXPECT_TRUE(mine.IsInMainMZone(me) && mine.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(BattleVictors, TheMachineTokenIsNoTributeForASummon) {
  Victory duel(14089428);
  Card large = duel.Place(me, LOCATION_HAND, {.level = 7});
  // A full field on the other side does not stop it.
  duel.Win()
      .Meanwhile([&] {
        duel.Fill(opponent, LOCATION_MZONE, Duel::GetLocationCount(opponent, LOCATION_MZONE));
      })
      .Resolve();
  duel.ToMainPhase2().Resolve();
  EXPECT_EQ(MyToken().GetCode(), 14089429);
  EXPECT_FALSE(duel.CanSummon(large));
  EXPECT_TRUE(MyToken().IsReleasable(me));
}

// The token is asked for as a Level 4 LIGHT Machine with 1500 ATK and DEF.
TEST(BattleVictors, OnlyALockThatFitsTheTokenStopsIt) {
  const std::pair<bool (*)(Effect, Card), bool> cases[] = {
      {[](Effect, Card c) { return c.IsRace(RACE_MACHINE); }, false},
      {[](Effect, Card c) { return c.IsRace(RACE_DRAGON); }, true},
      {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }, true},
      {[](Effect, Card c) { return c.IsDefenseAbove(1501); }, true},
      {[](Effect, Card c) { return c.IsDefenseAbove(1500); }, false}};
  for (auto [lock, comes] : cases) {
    Victory duel(14089428);
    duel.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    duel.Win().Resolve();
    EXPECT_EQ(static_cast<bool>(MyToken()), comes);
  }
}

// The Dragon's token is asked for as a Level 1 LIGHT Dragon with 400 ATK and DEF.
TEST(BattleVictors, OnlyALockThatFitsTheDragonsTokenKeepsTheTriggerBack) {
  const std::pair<bool (*)(Effect, Card), bool> cases[] = {
      {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }, false},
      {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }, true},
      {[](Effect, Card c) { return c.IsDefenseAbove(401); }, true}};
  for (auto [lock, comes] : cases) {
    Victory duel(18905769);
    duel.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    Play play = duel.Win();
    (comes ? play.Trigger(duel.card, 0) : play.NeverOffering(duel.card)).Resolve();
    EXPECT_EQ(static_cast<bool>(MyToken()), comes);
  }
}

TEST(BattleVictors, TheDragonGrowsWithItsTokenAndTributeSummonsOnce) {
  Victory duel(18905769);
  duel.Place(opponent, LOCATION_MZONE, kDragon);
  duel.Place(me, LOCATION_MZONE, kDragon, kSet);
  duel.Place(me, LOCATION_HAND, kDragon);
  duel.Place(me, LOCATION_HAND, {.level = 6});
  Group large = duel.Fill(me, LOCATION_HAND, 2, {.race = RACE_DRAGON, .level = 6});
  EXPECT_FALSE(duel.CanActivate(duel.card));
  duel.Win().Trigger(duel.card, 0).Resolve();
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack() + 800);
  duel.Activate(duel.card)
      .Offering({large[0], large[1]})
      .Choose(large[0])
      .Choose(MyToken())
      .Resolve();
  EXPECT_TRUE(large[0].IsTributeSummoned());
  duel.ToMainPhase2().Resolve();
  EXPECT_FALSE(duel.CanActivate(duel.card));
  EXPECT_TRUE(duel.CanSummon(large[1]));
}

TEST(BattleVictors, DamageIsFixedOrTheVictimsOriginalAttack) {
  struct Case {
    Passcode code;
    int attack, damage;
  };
  for (Case c : {Case{17706537, 1200, 400}, {13518809, 1200, 1200}, {13518809, -2, 0}}) {
    Victory duel(c.code, {.attack = c.attack});
    duel.Affect(duel.prey, EFFECT_UPDATE_ATTACK, 700);
    Play play = duel.Win();
    (c.code == 13518809 ? play.Trigger(duel.card) : play).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - c.damage);
  }
}

// The amount is the victim's base ATK, read as the link is made: a victim that its own trigger's
// cost banished as the link before, or that is banished while the link waits, still counts, and so
// does the Ritual Monster banished and returned meanwhile.
TEST(BattleVictors, TheRitualMonstersDamageOutlastsTheVictimAndItself) {
  enum Moves { kVictimsCost, kVictimMeanwhile, kItselfMeanwhile };
  for (Moves moves : {kVictimsCost, kVictimMeanwhile, kItselfMeanwhile}) {
    SCOPED_TRACE(moves);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_MZONE, 13518809);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
    if (moves == kVictimsCost) board.BanishesItselfOn(attacker, EVENT_BATTLE_DESTROYED);
    Play play = board.Attack(attacker, card);
    if (moves == kVictimsCost) (void)play.Trigger(attacker);
    (void)play.By(me).Trigger(card);
    if (moves == kVictimMeanwhile) {
      (void)play.Meanwhile([&] { Duel::Remove(attacker, POS_FACEUP, REASON_EFFECT); });
    }
    if (moves == kItselfMeanwhile) (void)play.Meanwhile([&] { BanishAndReturn(card); });
    play.Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (card.GetAttack() - 100) - 100);
  }
}

TEST(BattleVictors, TheRitualMonsterIsRenamedAndGuardsOnlyAfterARitualSummon) {
  for (SummonType summoned : {SUMMON_TYPE_RITUAL, SUMMON_TYPE_SPECIAL}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 13518809, {.summoned = summoned});
    Card ally = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL});
    Group others = Group::FromCards({board.Place(me, LOCATION_MZONE),
                                     board.Place(opponent, LOCATION_MZONE, {.type = TYPE_RITUAL})});
    Card held = board.Place(me, LOCATION_HAND, 13518809);
    EXPECT_TRUE(card.IsCode(46427957) && held.IsCode(46427957));
    board.Destroy(opponent, others + ally + held).Resolve();
    EXPECT_EQ(ally.IsOnField(), summoned == SUMMON_TYPE_RITUAL);
    EXPECT_FALSE(others.IsExists(&Card::IsOnField));
    EXPECT_EQ(held.GetCode(), 13518809);
  }
}

TEST(BattleVictors, OnlyRitualMaterialsGiveTheSecondAttack) {
  for (auto [rituals, others] : {std::pair{2, 0}, {1, 1}, {0, 0}}) {
    Victory duel(13518809, {}, {.summoned = SUMMON_TYPE_RITUAL});
    Group materials = duel.Fill(me, LOCATION_GRAVE, rituals, {.type = TYPE_RITUAL});
    duel.card.SetMaterial(materials + duel.Fill(me, LOCATION_GRAVE, others));
    duel.Win().Decline(duel.card).Resolve();
    EXPECT_EQ(duel.CanAttack(duel.card), rituals == 2);
  }
}

TEST(BattleVictors, AnotherOpposingMonsterIsTurnedFacedown) {
  Victory duel(17185260);
  Card other = duel.Place(opponent, LOCATION_MZONE);
  duel.Place(opponent, LOCATION_MZONE, {}, kSet);
  duel.Place(opponent, LOCATION_MZONE, {.type = TYPE_TOKEN});
  duel.Win().Trigger(duel.card).Resolve();
  EXPECT_EQ(other.GetPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(BattleVictors, TheGainsAddUpUntilItIsNegated) {
  Victory duel(28736826);
  Card second = duel.Place(opponent, LOCATION_MZONE);
  duel.Affect(duel.card, EFFECT_EXTRA_ATTACK, 1);
  duel.Win().Trigger(duel.card).Resolve();
  duel.Attack(duel.card, second).Trigger(duel.card).Resolve();
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack() + 2000);
  duel.Do(opponent,
          [&](const Call& call) {
            step::NegateMonster(call.Handler(), duel.card, RESETS_STANDARD_PHASE_END);
          })
      .Resolve();
  duel.EndTurn().Resolve();
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack());
}

// Under rules where a card's own trigger follows it, an earlier link's cost banishes it and puts it
// back before its trigger is activated: the trigger follows it and is offered, and the new card,
// no longer related to it, gains nothing.
TEST(BattleVictors, TheGainerThatCameBackBeforeItsTriggerGainsNothing) {
  Victory duel(28736826, {}, {}, {.mode = DUEL_MODE_MR4});
  Card spare = duel.Place(me, LOCATION_MZONE);
  std::shared_ptr<bool> moved = duel.BringBackBeforeItsTrigger(spare);
  duel.Win().Trigger(duel.card).Resolve();
  ASSERT_TRUE(*moved);
  ASSERT_TRUE(duel.card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack());
}

TEST(BattleVictors, TheOpponentsSpellsAreLockedInTheNextTurnOnly) {
  Victory duel(26669055);
  Card theirs = duel.PlaceQuick(opponent, TYPE_SPELL);
  Card mine = duel.PlaceQuick(me, TYPE_SPELL);
  Card trap = duel.PlaceQuick(opponent);
  duel.Win().Resolve();
  duel.Destroy(opponent, duel.card).Resolve();
  EXPECT_TRUE(duel.CanActivate(theirs));
  duel.EndTurn().Resolve();
  EXPECT_FALSE(duel.CanActivate(theirs));
  EXPECT_TRUE(duel.CanActivate(mine));
  EXPECT_TRUE(duel.CanActivate(trap));
  duel.EndTurn().Resolve();
  EXPECT_TRUE(duel.CanActivate(theirs));
}

TEST(BattleVictors, ASecondAttackFollowsButNoThird) {
  struct Case {
    Passcode code;
    Attribute attribute;
    bool again;
  };
  const Case cases[] = {{17313545, ATTRIBUTE_LIGHT, true},
                        {17313545, ATTRIBUTE_WIND, false},
                        {30314994, ATTRIBUTE_WIND, true},
                        {30314994, ATTRIBUTE_LIGHT, false}};
  for (const Case& c : cases) {
    Victory duel(c.code, {.attribute = c.attribute});
    Group rest = duel.Fill(opponent, LOCATION_MZONE, 2, {.attribute = c.attribute});
    Play play = duel.Win();
    (c.again ? play.Trigger(duel.card).Choose(rest[0]) : play.NeverOffering(duel.card)).Resolve();
    EXPECT_EQ(rest.FilterCount(&Card::IsOnField), c.again ? 1 : 2);
  }
}

// Banished and returned while its trigger waits, it is a new card that has not attacked: it attacks
// once more as any monster would, and no more.
TEST(BattleVictors, TheLightSlayerThatCameBackHasNoSecondAttack) {
  Victory duel(17313545, {.attribute = ATTRIBUTE_LIGHT});
  Card next = duel.Place(opponent, LOCATION_MZONE, {.attack = 0}, kDefending);
  duel.Win().Trigger(duel.card).Meanwhile([&] { BanishAndReturn(duel.card); }).Resolve();
  ASSERT_TRUE(duel.card.IsLocation(LOCATION_MZONE));
  ASSERT_TRUE(duel.CanAttack(duel.card));
  duel.Attack(duel.card, next).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(duel.CanAttack(duel.card));
}

TEST(BattleVictors, LightEffectMonstersOfBothSidesAreNegated) {
  Victory duel(17313545, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT});
  Card mine = duel.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT});
  Card earth = duel.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  duel.Settle().Resolve();
  EXPECT_TRUE(duel.prey.IsDisabled() && mine.IsDisabled());
  EXPECT_FALSE(earth.IsDisabled());
}

TEST(BattleVictors, AFaceupFireMonsterGives500) {
  Victory duel(30314994);
  duel.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}, kSet);
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack());
  duel.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_EQ(duel.card.GetAttack(), duel.card.GetBaseAttack() + 500);
}

TEST(BattleVictors, AUnionMonsterThatFitsIsEquippedFromTheGraveyard) {
  for (bool turned : {false, true}) {
    Victory duel(12079734);
    Group unions = duel.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_EFFECT | TYPE_UNION});
    aux::AddUnionProcedure(unions[0], [](Card c) { return c.IsRace(RACE_MACHINE); });
    aux::AddUnionProcedure(unions[1], [](Card c) { return c.IsRace(RACE_FISH); });
    duel.Win()
        .Trigger(duel.card)
        .Option(aux::Stringid(12079734, 1))
        .Meanwhile([&] {
          if (turned) Duel::ChangePosition(duel.card, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    if (turned) {
      // A face-down carrier takes no Union monster.
      EXPECT_TRUE(unions[0].IsLocation(LOCATION_GRAVE));
      continue;
    }
    EXPECT_EQ(unions[0].GetEquipTarget(), duel.card);
    EXPECT_TRUE(unions[0].IsFaceup() && unions[0].IsHasEffect(EFFECT_UNION_STATUS));
  }
}

// Under rules where a card's own trigger follows it, an earlier link's cost banishes it and puts it
// back before its trigger is activated: a new card, it destroyed nothing, and the trigger is not
// offered, though a Union monster would fit it and it is a LIGHT Machine itself.
TEST(BattleVictors, TheCarrierThatCameBackBeforeItsTriggerDestroyedNothing) {
  Victory duel(12079734, {}, {}, {.mode = DUEL_MODE_MR4});
  Card spare = duel.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
  Card unit = duel.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_UNION});
  aux::AddUnionProcedure(unit, [](Card c) { return c.IsRace(RACE_MACHINE); });
  std::shared_ptr<bool> moved = duel.BringBackBeforeItsTrigger(spare);
  duel.Win().NeverOffering(duel.card).Resolve();
  ASSERT_TRUE(*moved);
  EXPECT_TRUE(duel.card.IsLocation(LOCATION_MZONE) && unit.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spare.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(BattleVictors, AMachineThatReachesEitherDeckDrawsACard) {
  for (CardType type : {TYPE_NORMAL, TYPE_FUSION, TYPE_TOKEN}) {
    Victory duel(12079734);
    Card machine = duel.Place(me, LOCATION_MZONE,
                              {.type = type, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE});
    duel.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    duel.Win()
        .Trigger(duel.card)
        .Option(aux::Stringid(12079734, 2))
        .Offering({duel.card, machine})
        .Choose(machine)
        .Resolve();
    EXPECT_FALSE(machine.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), type == TYPE_TOKEN ? 0 : 1);
  }
}

}  // namespace
