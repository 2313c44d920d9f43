/*
 * Covers monsters that can be Normal Summoned with fewer Tributes than usual, and the price or
 * reward tied to it. The early tests run tables of passcodes through the same steps, asking when
 * the cheap way is offered and what it does to ATK and DEF. The later ones take one monster at a
 * time through its own triggers, limits and locks. Where both ways of summoning are open, the
 * script picks one by Option, with 0 for the usual way. Meanwhile steps disturb the board between
 * activation and resolution.
 */
#include "board.h"

namespace {

constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
const Plain kBeast = {.race = RACE_BEAST};

TEST(FewerTributes, TheBoardDecidesWhetherNoTributeIsNeeded) {
  struct Case {
    Passcode code;
    int mine, theirs, other_cards_in_hand, level_change;
    bool offered;
  };
  // The rows sit in pairs or threes on either side of each monster's limit. For example, the first
  // needs more than one opposing monster on an empty field of mine, and the third needs four other
  // cards in hand, not three.
  const Case cases[] = {
      {18842395, 0, 1, 0, 0, false},  {18842395, 0, 2, 0, 0, true},  {18842395, 5, 2, 0, 0, false},
      {25247218, 0, 0, 0, 0, false},  {25247218, 1, 1, 0, 0, false}, {25247218, 0, 1, 0, 0, true},
      {27103517, 0, 0, 3, 0, false},  {27103517, 0, 0, 4, 0, true},  {11333460, 0, 0, 0, -2, true},
      {11333460, 0, 0, 0, -3, false}, {29081251, 0, 0, 0, -2, true}, {29081251, 0, 0, 0, -3, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, each.code);
    board.Fill(me, LOCATION_MZONE, each.mine);
    // The opposing monsters are face-down, so the count must include monsters that cannot be seen.
    board.Fill(opponent, LOCATION_MZONE, each.theirs, {}, kSetMonster);
    board.Fill(me, LOCATION_HAND, each.other_cards_in_hand);
    // The two monsters with level changes mark another edge: two Levels less still leaves the
    // cheap way open, three Levels less closes it.
    board.Affect(monster, EFFECT_UPDATE_LEVEL, each.level_change);
    board.Affect(me, EFFECT_CANNOT_DRAW);  // keeps the draw trigger out of the way
    // With the usual way open too, the player is asked only if the procedure is on offer.
    bool usual = each.mine > 0 || monster.IsLevelBelow(4);
    // Setting is possible only in the usual way here: with a monster of mine to Tribute, or at
    // Level 4 or lower.
    EXPECT_EQ(board.CanSet(monster), usual);
    EXPECT_EQ(board.CanSummon(monster), usual || each.offered);
    // Neither way is open, so there is no summon to play out.
    if (!usual && !each.offered) continue;
    Play play = board.Summon(monster);
    // Option is scripted only when both ways are open. A row with just the usual way goes on
    // without it, as no question is expected there.
    if (usual && each.offered) (void)play.Option(1);
    // With a single monster the Tribute is clear; with more of them, one has to be picked.
    if (each.mine > 1) (void)play.ChooseAny();
    play.Resolve();
    EXPECT_TRUE(monster.IsNormalSummoned());
    // A summon with no monster of mine on the field must count as a Normal Summon without
    // Tributes.
    EXPECT_EQ(monster.IsTributeSummoned(), each.mine > 0);
  }
}

TEST(FewerTributes, OnlyTheCheapWayLowersTheStatisticsAndNegationRestoresThem) {
  struct Case {
    Passcode code;
    int tributes, attack, defense;
    bool set;
  };
  // A defense of 0 in a row means that DEF is not lowered, and the printed value is then expected.
  // The one-Tribute rows belong to a monster whose cheap way still costs a Tribute.
  const Case cases[] = {{11333460, 0, 700, 0, false},    {15066114, 0, 1300, 1200, false},
                        {15066114, 0, 1300, 1200, true}, {29303524, 0, 1500, 0, false},
                        {29303524, 0, 1500, 0, true},    {22996376, 1, 2000, 0, false},
                        {22996376, 1, 2000, 0, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    Board board;
    board.Affect(me, EFFECT_CANNOT_DRAW);  // keeps the draw trigger out of the way
    // Two Normal Summons are made in the same turn: first the cheap one, then a copy in the usual
    // way.
    board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
    Card monster = board.Place(me, LOCATION_HAND, each.code);
    board.Fill(me, LOCATION_MZONE, each.tributes);
    (each.set ? board.Set(monster) : board.Summon(monster)).Resolve();
    // A monster that was Set is turned face-up so that its values can be read; they must be
    // lowered just as after a face-up summon.
    board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(monster.GetBaseAttack(), each.attack);
    EXPECT_EQ(monster.GetBaseDefense(), each.defense ? each.defense : monster.GetTextDefense());
    // The reduction belongs to the monster's own effect, so negating the monster brings back the
    // printed ATK.
    board.Do(me, [&](const Call& call) { step::NegateMonster(call.Handler(), monster); }).Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());

    Card usual = board.Place(me, LOCATION_HAND, each.code);
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    // Option 0 takes the usual way with two Tributes, and the copy keeps its printed ATK. Three
    // monsters of mine are on the field, so the Tributes are named.
    board.Summon(usual).Option(0).Choose(tributes).Resolve();
    EXPECT_EQ(usual.GetAttack(), usual.GetTextAttack());
  }
}

TEST(FewerTributes, TheDrawnMonsterSummonsItselfAndDrawsUnderTwoLocks) {
  Board board;
  Card monster = board.Place(me, LOCATION_DECK, 11333460);
  board.Do(me, [](const Call&) { Duel::Draw(me, 1, REASON_EFFECT); })
      .Trigger(monster, 0)
      .Trigger(monster, 2)
      .Resolve();
  EXPECT_TRUE(board.WasShown(monster) && monster.IsOnField());
  // The drawn monster has left the hand again, so this one card is what its own effect drew.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  Card buried = board.Place(me, LOCATION_GRAVE);
  // The first lock stops cards going from the Deck to the hand. The Graveyard is untouched by it,
  // as the next check shows.
  EXPECT_FALSE(board.Place(me, LOCATION_DECK).IsAbleToHand(me));
  EXPECT_TRUE(buried.IsAbleToHand(me) && Duel::IsPlayerCanSpecialSummon(me, buried));
  // The second lock concerns the Extra Deck only: LIGHT Xyz Monsters may still be summoned. The
  // failing pair each change one property, the attribute or the card type.
  auto can_summon = [&](CardType type, Attribute attribute) {
    return Duel::IsPlayerCanSpecialSummon(
        me, board.Place(me, LOCATION_EXTRA, {.type = type, .attribute = attribute}));
  };
  EXPECT_TRUE(can_summon(TYPE_XYZ, ATTRIBUTE_LIGHT));
  EXPECT_FALSE(can_summon(TYPE_XYZ, ATTRIBUTE_DARK) || can_summon(TYPE_FUSION, ATTRIBUTE_LIGHT));
}

TEST(FewerTributes, OnlyYourOwnSearchForbidsTheDraw) {
  for (Player searcher : BOTH_PLAYERS) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 11333460);
    Card found = board.Place(me, LOCATION_DECK);
    board.SendToHand(searcher, found).Resolve();
    Play play = board.Summon(monster);
    (searcher == me ? play.NeverOffering(monster) : play.Trigger(monster)).Resolve();
  }
}

TEST(FewerTributes, TheBeastLosesAttackOnlyForARecoveryAndGrowsInYourEndPhase) {
  for (bool recovered : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 13836592);
    Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_WINGEDBEAST});
    EXPECT_TRUE(board.CanSet(monster));
    board.Summon(monster)
        .Trigger(monster)
        .Meanwhile([&] {
          // Banishing the Beast while the trigger waits leaves nothing to recover, so the loss of
          // ATK tied to the recovery must not happen either.
          if (!recovered) Duel::Remove(beast, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(monster.IsTributeSummoned());
    EXPECT_EQ(beast.IsLocation(LOCATION_HAND), recovered);
    // The growth comes in my End Phase and not in the opponent's. A recovery cost 700 first, so
    // the gain of 700 brings the difference back to 0; without that loss it stays at +700.
    board.EndTurn().Trigger(monster).Resolve();
    board.EndTurn().NeverOffering(monster).Resolve();
    EXPECT_EQ(monster.GetAttack() - monster.GetTextAttack(), recovered ? 0 : 700);
  }
}

TEST(FewerTributes, TheBeastsLossOutlastsTheNegationOfItsEffects) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13836592);
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  board.Summon(monster).Trigger(monster).Resolve();
  ASSERT_TRUE(beast.IsLocation(LOCATION_HAND));
  EXPECT_EQ(monster.GetAttack(), 2100);
  // The loss is not one of the monster's own continuing effects, so negating them must not give
  // the ATK back.
  board.Do(opponent, [&](const Call& call) { monster.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  EXPECT_EQ(monster.GetAttack(), 2100);
}

TEST(FewerTributes, TheBeastTurnedFaceDownLosesNoAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13836592);
  Card beast = board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Summon(monster)
      .Trigger(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_HAND));
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());
}

TEST(FewerTributes, TheBeastSummonedAmidAnEffectStillRecovers) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 13836592);
  Card beast = board.Place(me, LOCATION_GRAVE, kBeast);
  // The summon happens in the middle of another card's effect. The recovery must still be offered
  // afterwards, here for a Beast that was in the Graveyard from the start.
  board.SummonAmidEffect(monster, board.Place(me, LOCATION_HAND)).Trigger(monster).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_HAND));
}

TEST(FewerTributes, NormalSummonedItIgnoresSpecialSummonedMonsters) {
  for (SummonType mine : {SUMMON_TYPE_TRIBUTE, SUMMON_TYPE_SPECIAL}) {
    for (SummonType theirs : {SUMMON_TYPE_NORMAL, SUMMON_TYPE_SPECIAL}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, 13836592, {.summoned = mine});
      Card enemy = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = theirs});
      // The opposing monster destroys everything on the other side, my monster included. Of the
      // four combinations, it survives only when it was Tribute Summoned and the enemy was Special
      // Summoned.
      Quick(enemy, LOCATION_MZONE).Does(action::DestroyAll(Theirs(LOCATION_MZONE))).Register();
      board.Activate(enemy).Resolve();
      EXPECT_EQ(monster.IsOnField(), mine == SUMMON_TYPE_TRIBUTE && theirs == SUMMON_TYPE_SPECIAL);
    }
  }
}

TEST(FewerTributes, EachTributeBuysOneCoinToss) {
  constexpr CounterKind kCounter{0x21a};
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 14556954);
  Group tributes = board.Fill(me, LOCATION_MZONE, 3);
  board.Summon(monster)
      .Option(aux::Stringid(14556954, 0))
      .Choose(tributes)
      .Trigger(monster)
      .Resolve();
  EXPECT_EQ(monster.GetCounter(kCounter), 3);

  Card enemy = board.PlaceQuick(opponent, TYPE_MONSTER, action::DamageOpponent(100));
  // The tosses are fixed in advance and heads is called each time, so the first call is right and
  // the other two are wrong.
  board.Rig({COIN_HEADS, COIN_TAILS, COIN_TAILS});
  for (int i = 0; i < 3; ++i) board.Activate(enemy).Respond(monster).Announce(COIN_HEADS).Resolve();
  // The right call stopped one hit of 100; the two wrong ones let theirs through: 8000 - 200 =
  // 7800.
  EXPECT_EQ(Duel::GetLP(me), 7800);
  // Each wrong call halves the ATK, and the halves add up: two of them leave a quarter.
  EXPECT_EQ(monster.GetBaseAttack(), monster.GetTextAttack() / 4);
  // Three tosses have used up the three counters, so a fourth activation gets no answer.
  board.Activate(enemy).NeverOffering(monster).Resolve();
  // The halving lasts until the end of the turn.
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetBaseAttack(), monster.GetTextAttack());
}

TEST(FewerTributes, AWrongCallHalvesNothingOnceTurnedFaceDown) {
  constexpr CounterKind kCounter{0x21a};
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 14556954);
  monster.AddCounter(kCounter, 1);
  Card enemy = board.PlaceQuick(opponent, TYPE_MONSTER, action::DamageOpponent(100));
  board.Rig({COIN_TAILS});
  board.Activate(enemy)
      .Respond(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Announce(COIN_HEADS)
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetBaseAttack(), monster.GetTextAttack());
}

TEST(FewerTributes, TheBlastTakesNoStrongerMonstersFromTheMainZones) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 15066114);
  board.Summon(monster).Resolve();
  // Three kinds of monster the blast must pass over: one in the Extra Monster Zone, one with more
  // ATK than the 1300 the monster has after its cheap summon, and a face-down one.
  Group spared = Group::FromCards({board.Place(opponent, LOCATION_EMZONE),
                                   board.Place(opponent, LOCATION_MZONE, {.attack = 1400}),
                                   board.Place(opponent, LOCATION_MZONE, {}, kSetMonster)});
  EXPECT_FALSE(board.CanActivate(monster));
  // Equal ATK is enough to be destroyed, so this monster makes the activation possible.
  board.Place(opponent, LOCATION_MZONE, {.attack = 1300});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Activate(monster).Resolve();
  // Only the spared monsters are left on either side. The blast also took my own monster and the
  // one that used it.
  EXPECT_TRUE(Duel::GetMatchingGroup(Both(LOCATION_MZONE)).Equal(spared));

  board.SummonByEffect(mine).Resolve();
  // Back by an effect and no longer Normal Summoned, the monster may not use the blast.
  board.SummonByEffect(monster).Resolve();
  EXPECT_FALSE(board.CanActivate(monster));
  Card sturdy = board.Place(me, LOCATION_MZONE, 15066114, {.summoned = SUMMON_TYPE_NORMAL});
  board.Affect(sturdy, EFFECT_INDESTRUCTABLE_EFFECT, true);
  board.Activate(sturdy).Resolve();
  // The blast depends on the monster destroying itself. As this one cannot be destroyed, my other
  // monster stands, although the same monster fell to the first blast.
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_FALSE(board.CanActivate(sturdy));
}

TEST(FewerTributes, NoBlastOnceTurnedFaceDown) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 15066114, {.summoned = SUMMON_TYPE_NORMAL});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-down before its effect resolves, the monster neither destroys itself nor anything
  // else.
  EXPECT_TRUE(monster.IsOnField() && theirs.IsOnField());
}

TEST(FewerTributes, TheLoserOfABattleReturnsAsATunerOnceATurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 27103517);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(monster, foe).Trigger(monster).Resolve();
  EXPECT_TRUE(monster.IsOnField() && monster.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(monster.IsType(TYPE_TUNER));
  Card second = board.Place(me, LOCATION_MZONE, 27103517);
  // The second copy loses to the same foe but is not offered its return, because the limit counts
  // by name.
  board.Attack(second, foe).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(FewerTributes, TheZombieSendsRecoversAndAnswersARevivalWithAnXyzSummon) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 29081251);
  // Level 6 Zombies serve as cards to send and later as Xyz Materials.
  const Plain big = {.race = RACE_ZOMBIE, .level = 6};
  Card sent = board.Place(me, LOCATION_DECK, big);
  board.Place(me, LOCATION_DECK, 29081251);
  Card buried = board.Place(me, LOCATION_GRAVE, 29081251);
  auto shuffles = [&](std::string_view player) {
    return std::ranges::count(board.Log(), std::string(player) + " shuffles the Deck");
  };
  auto before = shuffles("P1");
  // No choice is scripted for the sending, so the other copy in the Deck is not a candidate and
  // the Level 6 Zombie goes unasked. Yes then accepts the recovery, which may also take the copy
  // buried earlier.
  board.Summon(monster).Trigger(monster).Yes().Offering({sent, buried}).Choose(sent).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_HAND));
  EXPECT_EQ(shuffles("P1"), before + 1);
  EXPECT_EQ(shuffles("P2"), 0);  // only the sender's own Deck

  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_ZOMBIE, .level = 6});
  Xyz::AddProcedure(xyz, {.level = 6});
  // This Zombie is summoned from the hand, not from the Graveyard, so it is no revival and the Xyz
  // Summon is not offered.
  board.SummonByEffect(sent).NeverOffering(monster).Resolve();
  // The Deck holds a Zombie to send again, so the revived copy going unoffered below is not for
  // want of one.
  board.Place(me, LOCATION_DECK, big);
  board.SummonByEffect(buried)
      .NeverOffering(buried)
      .Trigger(monster)
      .Choose({monster, sent})
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());

  Card copy = board.Place(me, LOCATION_MZONE, 29081251);
  Card another =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_ZOMBIE, .level = 6});
  Xyz::AddProcedure(another, {.level = 6});
  // A fresh copy, another Xyz Monster and a real revival are all at hand. What is missing is the
  // use, already spent this turn by another card of the same name.
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, big)).NeverOffering(copy).Resolve();
}

// Whoever controls the Zombie, its Xyz Summon is declared from the Extra Deck for no player.
TEST(FewerTributes, TheZombiesXyzSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(opponent, LOCATION_MZONE, 29081251);
  Card revived = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 6});
  Card xyz =
      board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ, .race = RACE_ZOMBIE, .level = 6});
  Xyz::AddProcedure(xyz, {.level = 6});
  board.SummonByEffect(revived)
      .Trigger(monster)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .Choose({monster, revived})
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned() && xyz.IsControler(opponent));
}

TEST(FewerTributes, ReturningToTheHandBorrowsAMonsterForTheTurn) {
  for (bool returned : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 29303524);
    board.Summon(monster).Resolve();
    board.Place(opponent, LOCATION_MZONE, {.attack = 1600});
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    // With the monster barred from the hand, its effect may not be activated. Lifting the ban
    // right after shows that nothing else stood in the way.
    Effect ban = board.Affect(monster, EFFECT_CANNOT_TO_HAND);
    EXPECT_FALSE(board.CanActivate(monster));
    ban.Reset();
    board.Activate(monster)
        .Meanwhile([&] {
          // If the monster is destroyed while its effect waits, it never returns to the hand and
          // no control is taken.
          if (!returned) Duel::Destroy(monster, REASON_EFFECT);
        })
        .Resolve();
    // The victim's 1500 ATK equals what the monster has after its cheap summon, while the 1600 one
    // is too strong, so no choice arises.
    EXPECT_EQ(victim.IsControler(me), returned);
    // Once per turn by name: a second copy has the other monster to take, but not the use.
    Card copy = board.Place(me, LOCATION_MZONE, 29303524);
    EXPECT_FALSE(board.CanActivate(copy));
    // Control lasts for this turn only and goes back when it ends.
    board.EndTurn().Resolve();
    EXPECT_TRUE(victim.IsControler(opponent));
  }
}

TEST(FewerTributes, AsManyBeastsReturnAsWereTributed) {
  for (bool enough : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 22996376);
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    Card other = board.Place(me, LOCATION_MZONE, enough ? kBeast : Plain{});
    // Two monsters are Tributed in the usual way. With just one Beast in the Graveyard for two
    // Tributes, the trigger is not offered at all.
    Play play = board.Summon(monster).Option(0);
    // The second Beast becomes a Fish once the trigger is on the chain. The number was met at
    // activation, and the Beast that still qualifies returns alone.
    auto change_type = [&] { board.Affect(other, EFFECT_CHANGE_RACE, RACE_FISH); };
    (enough ? play.Trigger(monster).Meanwhile(change_type) : play.NeverOffering(monster)).Resolve();
    EXPECT_EQ(beast.IsLocation(LOCATION_HAND), enough);
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  }
}

// Under rules where a card's own trigger follows it, the monster is sent to the Graveyard and
// banished by the cost of an earlier link, which makes it forget its Tributes: it still returns as
// many Beasts as it had.
TEST(FewerTributes, TheBeastsReturnForTheTributesOfAMonsterThatMovedOn) {
  Board board({.mode = DUEL_MODE_MR4});
  Card monster = board.Place(me, LOCATION_HAND, 22996376);
  board.Fill(me, LOCATION_MZONE, 2);
  Group beasts = board.Fill(me, LOCATION_GRAVE, 2, kBeast);
  Card payer = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  ForcedTrigger(payer, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetCost([monster](const Call& call) {
        // The cost is also asked merely whether it could be paid. It must answer without moving
        // the monster, or the check alone would change the board.
        if (call.IsProbe()) return true;
        Duel::SendtoGrave(monster, REASON_COST);
        Duel::Remove(monster, POS_FACEUP, REASON_COST);
        return true;
      })
      .Register();
  board.Summon(monster).Option(0).Trigger(monster).Choose(beasts).Resolve();
  ASSERT_TRUE(monster.IsLocation(LOCATION_REMOVED) && monster.GetMaterialCount() == 0);
  // The monster no longer knows its materials, yet two Beasts return, so their number must have
  // been taken before it moved.
  EXPECT_EQ(beasts.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 2);
}

TEST(FewerTributes, OneSpellcasterIsEnoughAndLocksOpposingSpellsAndTraps) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 28348537);
  Card warrior = board.Place(me, LOCATION_MZONE);
  // One monster of the wrong race is not enough for the cheap way.
  EXPECT_FALSE(board.CanSummon(monster));
  board.Destroy(opponent, warrior).Resolve();
  // The player's own Spellcaster serves even face-down. The monster can be summoned with it,
  // though not Set.
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER}, kSetMonster);
  EXPECT_FALSE(board.CanSet(monster));
  Card mine = board.PlaceQuick(me), theirs = board.PlaceQuick(opponent);
  Card faceup = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // The plain Trap has no effect of its own, so it is given one to activate. Being face-up
  // already, it must escape the lock, which stops cards that still have to be activated.
  Quick(faceup, LOCATION_SZONE).Register();
  board.Summon(monster).Resolve();
  EXPECT_FALSE(board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(mine) && board.CanActivate(faceup));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(theirs));
}

// An opposing Spellcaster that the monster is let Tribute serves only face-up.
TEST(FewerTributes, OnlyAFaceUpOpposingSpellcasterIsTributed) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 28348537);
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.race = RACE_SPELLCASTER}, {.position = position});
    SingleEffect(monster, EFFECT_ADD_EXTRA_TRIBUTE)
        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
        .SetValue(POS_FACEUP | POS_FACEDOWN)
        .Register();
    bool faceup = position == POS_FACEUP_ATTACK;
    ASSERT_EQ(board.CanSummon(monster), faceup);
    if (!faceup) continue;
    board.Summon(monster).Resolve();
    EXPECT_TRUE(monster.IsOnField() && theirs.IsLocation(LOCATION_GRAVE));
  }
}

TEST(FewerTributes, TheReductionServesOneSummon) {
  Board board;
  // The second summon must fail for want of Tributes, not because the turn's Normal Summon is
  // spent.
  board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
  Group monsters = board.Fill(me, LOCATION_HAND, 2, {.level = 7});
  Card helper = board.Place(me, LOCATION_GRAVE, 18988391);
  Card copy = board.Place(me, LOCATION_GRAVE, 18988391);
  // A Level 7 monster normally needs two Tributes; with the reduction, this single monster is
  // enough.
  board.Place(me, LOCATION_MZONE);
  board.Activate(helper).Resolve();
  EXPECT_TRUE(helper.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  board.Summon(monsters[0]).Resolve();
  // The first summoned monster is the only possible Tribute left. One would do if the reduction
  // still applied, so the refusal shows that it was used up.
  EXPECT_FALSE(board.CanSummon(monsters[1]));
}

}  // namespace
