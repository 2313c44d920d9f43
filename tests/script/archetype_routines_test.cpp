/*
 * Plays short scripted duels and checks where the cards end up. Each test builds its own Board,
 * places cards on it, gives them effects made by the aux or archetype helper under test, and then
 * asserts on locations, equip targets, flags or what can still be activated. An action such as
 * Activate, Do or SpecialSummon returns a play to which answers (Choose, Yes, Option) are chained
 * before Resolve carries it out, so assertions belong after Resolve. Tests with several cases
 * build a new Board per round, because count limits, flags and turn-long locks would otherwise
 * leak from one case into the next.
 */
#include "board.h"

namespace {

// Serves as a card name, a flag code and a shared count limit, depending on the test. Several
// tests rely on one use matching another, so do not replace it in a single place.
constexpr Passcode kId = 4242;

// The type may be a combination of flags. Without one the card is an Effect Monster, so Spell,
// Trap and Extra Deck cases must pass theirs.
Plain Of(Archetype archetype, CardType type = TYPE_EFFECT) {
  return {.type = type, .setcodes = {archetype}};
}

// The range is read from where the card is at the moment of the call, so place the card first;
// moving it later does not change where the effect works. An empty cost gives an effect that is
// free to activate.
Effect WithCost(Card c, Callback cost) {
  return Ignition(c, c.GetLocation()).SetCost(cost).Register();
}

// Runs as an effect of the opponent. The card is captured by value, so the callback does not
// depend on the caller's variable.
void Negate(Board& board, Card card) {
  board.Do(opponent, [=](const Call& call) { step::NegateMonster(call.Handler(), card); })
      .Resolve();
}

// ---- Filters and markers

TEST(SpElimFilter, FollowsThePlaceThatMonstersAreBanishedFrom) {
  // Each string has one character per probed card, in the order the cards are placed: 'x' passes,
  // '.' is refused.
  struct Case {
    bool redirected;
    SpElimOptions options;
    std::string
        passing;  // face-up, Set and Graveyard monster; Spell on the field, in the Graveyard
  };
  // Without the redirection only Graveyard cards pass ("..x.x"). With it the two monsters on the
  // field take the place of the Graveyard monster, while the Graveyard Spell still passes
  // ("xx..x"). faceup then drops the Set monster, and field_anyway lets cards on the field pass,
  // the Spell included, whether or not the redirection applies.
  const Case cases[] = {{false, {}, "..x.x"},
                        {true, {}, "xx..x"},
                        {true, {.faceup = true}, "x...x"},
                        {false, {.field_anyway = true}, "xxxxx"},
                        {true, {.faceup = true, .field_anyway = true}, "x..xx"}};
  for (const Case& c : cases) {
    Board board;
    if (c.redirected) board.Affect(me, kBanishFromFieldInstead);
    std::string passing;
    // A braced list is evaluated from left to right, which keeps the placements and the characters
    // of the result in step. Reordering the entries means reordering each expected string.
    for (Card card :
         {board.Place(me, LOCATION_MZONE),
          board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE}),
          board.Place(me, LOCATION_GRAVE), board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}),
          board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL})}) {
      passing += aux::SpElimFilter(c.options)(card) ? 'x' : '.';
    }
    EXPECT_EQ(passing, c.passing);
  }
}

// The same move from the Graveyard is tried twice. The filter depends on the link that is
// resolving, so it has to be used inside an operation rather than called from the test body.
TEST(NecroValleyFilter, RefusesAProtectedCardOnlyToALinkThatCanBeNegated) {
  for (bool negatable : {true, false}) {
    Board board;
    Card buried = board.Place(me, LOCATION_GRAVE);
    board.Affect(buried, EFFECT_NECRO_VALLEY);
    Card user = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // EFFECT_FLAG_CANNOT_DISABLE is the one difference between the rounds: with it the protected
    // card reaches the hand, without it the card stays buried.
    Ignition(user, LOCATION_MZONE)
        .SetProperty(negatable ? EFFECT_FLAG_NONE : EFFECT_FLAG_CANNOT_DISABLE)
        .SetOperation([](const Call& call) {
          step::AddToHand(call.tp, Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter()));
        })
        .Register();
    // Outside a resolving link the plain check refuses the card in both rounds, so the different
    // outcomes below come from the link and not from the card.
    EXPECT_FALSE(aux::nvfilter(buried));
    board.Activate(user).Resolve();
    EXPECT_EQ(buried.IsLocation(LOCATION_GRAVE), negatable);
  }
}

// The immune monster has the default Level 4. An attacker at 3 fails to destroy it and one at 4
// succeeds, so the comparison is strict; for an Xyz Monster the level field holds the Rank.
TEST(QliImmunity, HoldsOnlyAgainstALowerLevelOrRank) {
  const std::pair<Plain, bool> cases[] = {{{.level = 3}, true},
                                          {{.level = 4}, false},
                                          {{.type = TYPE_XYZ, .level = 3}, true},
                                          {{.type = TYPE_XYZ, .level = 4}, false},
                                          {{.type = TYPE_LINK, .level = 1}, false}};
  for (const auto& [attacker, survives] : cases) {
    Board board;
    Card qli = board.Place(opponent, LOCATION_MZONE);
    board.Affect(qli, EFFECT_IMMUNE_EFFECT, aux::qlifilter);
    Card user = board.Place(me, LOCATION_MZONE, attacker);
    Ignition(user, LOCATION_MZONE)
        .SetOperation([=](const Call&) { Duel::Destroy(qli, REASON_EFFECT); })
        .Register();
    board.Activate(user).Resolve();
    // Type and level are printed on failure, since the five rounds share this one assertion.
    EXPECT_EQ(qli.IsOnField(), survives) << attacker.type << " " << attacker.level;
  }
}

// The value is added to SUMMON_TYPE_SPECIAL. One condition holds from 100 to 149 and the other
// from 150 to 179, so the cases sit on both sides of each border: 149 belongs to the first, 150 to
// the second, 99 and 180 to neither.
TEST(SummonValueWindows, MeetAt150AndEndAt180) {
  for (int value : {99, 100, 149, 150, 179, 180}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND);
    board.SummonByEffect(monster, {.type = SUMMON_TYPE_SPECIAL + value}).Resolve();
    // Never registered; it merely gives the conditions a handler whose summon type they can read.
    Effect e = Effect::CreateEffect(monster);
    EXPECT_EQ(aux::gbspcon(e), value == 100 || value == 149) << value;
    EXPECT_EQ(aux::evospcon(e), value == 150 || value == 179) << value;
  }
}

TEST(SummonGate, TheSmallestLimitCounts) {
  Board board;
  // A marker without a value sets no limit: the answer is nullopt rather than 0, and even 9
  // summons are allowed.
  board.Affect(me, CARD_SUMMON_GATE);
  EXPECT_EQ(aux::CheckSummonGate(me), std::nullopt);
  EXPECT_TRUE(aux::CheckSummonGate(me, 9));
  // One limit comes from a function and the other is a constant. With 1 and 2 in force the smaller
  // counts, so one summon fits and two do not, although the second marker alone would allow them.
  board.Affect(me, CARD_SUMMON_GATE, [](Player) { return 1; });
  board.Affect(me, CARD_SUMMON_GATE, 2);
  EXPECT_EQ(aux::CheckSummonGate(me), 1);
  EXPECT_TRUE(aux::CheckSummonGate(me, 1));
  EXPECT_FALSE(aux::CheckSummonGate(me, 2));
}

TEST(SummonMark, IsAFlagUnderTheMonstersOwnPasscodeThatEndsWhenItLeaves) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  // A flag under the neighbouring code must not count as the mark, which shows that the code is
  // compared and not just the presence of some flag.
  monster.RegisterFlagEffect(monster.GetOriginalCode() + 1, RESET_EVENT | RESETS_STANDARD_DISABLE);
  EXPECT_FALSE(monster.IsNouvellesSummoned());
  // The standard resets in this flag are what end the mark when the monster leaves the field;
  // without them the last check would still find it.
  monster.RegisterFlagEffect(monster.GetOriginalCode(), RESET_EVENT | RESETS_STANDARD_DISABLE);
  EXPECT_TRUE(monster.IsNouvellesSummoned());
  board.Destroy(opponent, monster).Resolve();
  EXPECT_FALSE(monster.IsNouvellesSummoned());
}

TEST(RikkaTribute, TakesAnyPlantAndOnlyTheOpponentsMarkedMonsters) {
  Board board;
  Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card marked = board.Place(opponent, LOCATION_MZONE);
  Card unmarked = board.Place(opponent, LOCATION_MZONE);
  // One marked monster stands on each side, so the mark alone cannot explain the result: mine
  // carries it and is still refused to its own controller.
  for (Card c : {mine, marked}) board.Affect(c, CARD_RIKKA_KONKON);
  auto rikka = [](Card c) { return c.IsRikkaReleasable(me); };
  // The vectors are compared in order, so the expected cards are listed as they appear in the
  // source group.
  EXPECT_EQ(Group::FromCards({plant, mine, marked, unmarked}).Filter(rikka).cards(),
            (std::vector{plant, marked}));
  // Seen from the other player, the same marked monster is an opposing one and may be tributed.
  EXPECT_TRUE(mine.IsRikkaReleasable(opponent));
}

TEST(Markers, AreFoundOnTheirCardsWhileTheyApply) {
  Board board;
  Card source = board.Place(me, LOCATION_MZONE);
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  Card link = board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK});
  Card theirs = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ});
  // Looks the marks up anew at each call, so one lambda serves before and after they end. It
  // includes an opposing Xyz Monster, which must never show up.
  auto marked = [&] {
    return Group::FromCards({xyz, link, theirs})
        .Filter([](Card c) { return static_cast<bool>(c.IsHasEffect(CARD_CLOCK_LIZARD)); })
        .cards();
  };
  // The filter limits the temporary mark to Xyz Monsters, which leaves the Link Monster out, and
  // it lasts until the turn ends.
  aux::addTempLizardCheck(source, me, &Card::IsXyzMonster);
  EXPECT_EQ(marked(), std::vector{xyz});
  board.EndTurn().Resolve();
  EXPECT_TRUE(marked().empty());

  // No filter this time, so both of my Extra Deck monsters are marked, for as long as the source
  // stays in its range.
  aux::addContinuousLizardCheck(source, LOCATION_MZONE);
  aux::DoubleSnareValidity(source, LOCATION_MZONE);
  // An empty card is passed on purpose; the checks that follow must come out as if this call had
  // not been made.
  aux::DoubleSnareValidity({}, LOCATION_MZONE);
  EXPECT_EQ(marked(), (std::vector{xyz, link}));
  EXPECT_TRUE(source.IsHasEffect(kNegatesTraps));
  board.Destroy(opponent, source).Resolve();
  EXPECT_TRUE(marked().empty());
  EXPECT_FALSE(source.IsHasEffect(kNegatesTraps));
}

// Of two materials with one name, neither has a name of its own unless both may share theirs.
TEST(FusionNames, AMaterialNeedsANameThatNoOtherChosenOneBears) {
  for (bool may_share : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    // Asks for two materials, and each must pass the name check against the set chosen so far or
    // as a whole, not just by itself.
    Fusion::AddProcMixN(fusion, aux::HasNameOfItsOwn, 2);
    Card first = board.Place(me, LOCATION_HAND, {.code = 990200001});
    Card twin = board.Place(me, LOCATION_HAND, {.code = 990200001});
    Card other = board.Place(me, LOCATION_MZONE, {.code = 990200002});
    if (may_share) {
      // Both twins get the permission, since one alone would leave the pair without it.
      board.Affect(first, kMayRepeatName);
      board.Affect(twin, kMayRepeatName);
    }
    FusionRequest request = {.player = me};
    // The names 990200001 and 990200002 differ, so this pair is valid in both rounds and shows
    // that the hand and the field both supply materials. The pair below shares 990200001 and
    // depends on the permission.
    EXPECT_TRUE(fusion.CheckFusionMaterial(first + other, request));
    EXPECT_EQ(fusion.CheckFusionMaterial(first + twin, request), may_share);
  }
}

// ---- Equips

TEST(PublishedEquips, AnAbsorbedMonsterStaysUntilItsHolderIsNegated) {
  // The two origins differ in which side of the card shows, which matters because the equip is
  // made with face_up=false.
  for (Location from : {LOCATION_GRAVE, LOCATION_DECK}) {
    Board board;
    Card holder = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card prey = board.Place(me, from);
    // Registered without an operation at first: AddEREquipLimit needs this effect, and the
    // operation needs the ability that AddEREquipLimit publishes on the holder.
    Effect linked = Ignition(holder, LOCATION_MZONE).Register();
    aux::AddEREquipLimit(holder, linked, {.equip = [](Card c, Effect e, Player tp, Card other) {
                           c.EquipByEffectAndLimitRegister(e, tp, other, kId, /*face_up=*/false);
                         }});
    // The published ability is found by its effect code and points back to the effect it was made
    // for, so other cards can look it up and equip through it.
    Effect ability = holder.IsHasEffect(kEquipsOthers);
    EXPECT_EQ(ability.GetLabelObject<Effect>(), linked);
    linked.SetOperation(
        [=](const Call& call) { ability.GetOperation()(holder, call.e, me, prey); });
    board.Activate(holder).Resolve();
    EXPECT_EQ(prey.GetEquipTarget(), holder);
    // With face_up=false the card keeps the side it had: one from the Deck stays face-down, one
    // from the Graveyard is face-up.
    EXPECT_EQ(prey.IsFacedown(), from == LOCATION_DECK);
    EXPECT_TRUE(prey.HasFlagEffect(kId));
    // The equip limit depends on the holder's effects, so negating the holder leaves the equipped
    // card without a valid target and sends it to the Graveyard.
    Negate(board, holder);
    EXPECT_TRUE(prey.IsLocation(LOCATION_GRAVE));
  }
}

TEST(PublishedEquips, ASelfEquipNeedsAZoneAndItsPrivateLimit) {
  Board board;
  Card weapon = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card bearer = board.Place(me, LOCATION_MZONE);
  // Fills all five Spell & Trap Zones. Continuous Spells are used because they can stay there
  // face-up.
  Group spells = board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Effect linked = Ignition(weapon, LOCATION_HAND).Register().SetOperation([=](const Call& call) {
    aux::EquipAndLimitRegister(weapon, call.e, me, bearer, {.flag = kId});
  });
  aux::AddZWEquipLimit(weapon, linked, {.equip = aux::EquipAndLimitRegister});
  board.Activate(weapon).Resolve();
  // With no free zone the equip fails and the bearer gets no flag. The second activation starts
  // from the hand again, so the failed attempt must have left the weapon there.
  EXPECT_FALSE(bearer.HasFlagEffect(kId));

  board.Destroy(me, spells).Resolve();
  board.Activate(weapon).Resolve();
  EXPECT_EQ(weapon.GetEquipTarget(), bearer);
  EXPECT_TRUE(bearer.HasFlagEffect(kId));
  // The limit names the one bearer, so another monster on the same field is not a valid target.
  EXPECT_FALSE(weapon.CheckEquipTarget(board.Place(me, LOCATION_MZONE)));
  // The limit is kept as the label object of the linked effect. Once it is reset nothing permits
  // the equip any longer, and the weapon goes to the Graveyard when the board settles.
  linked.GetLabelObject<Effect>().Reset();
  board.Settle().Resolve();
  EXPECT_TRUE(weapon.IsLocation(LOCATION_GRAVE));
}

TEST(StealEquip, ATrapMonsterNeedsASecondZoneWhereItBlocksOne) {
  for (bool blocks : {true, false}) {
    // Clearing DUEL_TRAP_MONSTERS_NOT_USE_ZONE makes a Trap Monster occupy a Spell & Trap Zone
    // besides its Monster Zone.
    Board board(
        {.mode = blocks ? DUEL_MODE_MR5 & ~DUEL_TRAP_MONSTERS_NOT_USE_ZONE : DUEL_MODE_MR5});
    Effect e = Activation(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP}));
    Card trap = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TRAPMONSTER});
    // Three of five zones are taken, leaving two: one for the Equip Spell in the hand and one for
    // the Trap Monster. The fourth Spell below leaves a single zone, which is enough only if the
    // Trap Monster does not need one.
    board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL});
    EXPECT_TRUE(aux::CheckStealEquip(trap, e, me));
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
    EXPECT_EQ(aux::CheckStealEquip(trap, e, me), !blocks);
    // An ordinary monster needs no second zone, so the last free one suffices. My own monster is
    // refused because there is nothing to steal.
    EXPECT_TRUE(aux::CheckStealEquip(board.Place(opponent, LOCATION_MZONE), e, me));
    EXPECT_FALSE(aux::CheckStealEquip(board.Place(me, LOCATION_MZONE), e, me));
  }
}

TEST(Attraction, EquipsIfItsTargetStaysAndMovesByAnAmazementEffect) {
  for (bool target_stays : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, Of(SET_ATTRACTION, TYPE_TRAP), {POS_FACEDOWN});
    Card host = board.Place(me, LOCATION_MZONE, Of(SET_AMAZEMENT));
    Card guest = board.Place(opponent, LOCATION_MZONE);
    // A monster of mine outside the archetype, there to be missing from the offered targets.
    board.Place(me, LOCATION_MZONE);
    aux::AddAttractionEquipProc(trap);
    aux::AddAmazementQuickEquipEffect(host, kId);
    // Meanwhile runs after the target is chosen and before the effect resolves, the moment at
    // which a target can be lost.
    board.Activate(trap)
        .Offering({host, guest})
        .Choose(guest)
        .Meanwhile([&] {
          if (!target_stays) Duel::SendtoHand(guest, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE), !target_stays);
    if (!target_stays) continue;
    // The flag tells whose monster carries the trap: false matches one of the opponent's, true one
    // of its controller's. The condition changes sides once the host's effect has moved the trap.
    EXPECT_TRUE(aux::AttractionEquipCon(false)(trap.GetActivateEffect()));
    board.Activate(host).Resolve();
    EXPECT_EQ(trap.GetEquipTarget(), host);
    EXPECT_TRUE(aux::AttractionEquipCon(true)(trap.GetActivateEffect()));
  }
}

TEST(Cyberdark, ReachesTheOpposingGraveyardOnlyInItsWorld) {
  // Bit 0 of the variant switches the world effect and bit 1 the targeting, so 0 to 3 cover all
  // four combinations; 3, for example, is both together.
  for (int variant = 0; variant < 4; ++variant) {
    bool world = variant & 1;
    Cyberdark::Mode mode = {.targets = (variant & 2) != 0};
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card theirs = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TUNER});
    // My own Graveyard holds a card that fails the filter, so the activation depends entirely on
    // reaching the opponent's Tuner.
    board.Place(me, LOCATION_GRAVE);
    Filter tuner = [](Card c) { return c.IsType(TYPE_TUNER); };
    // Target and operation get the same filter and mode, and the card-target property follows the
    // mode as well; the three must agree.
    Ignition(monster, LOCATION_MZONE)
        .SetProperty(mode.targets ? EFFECT_FLAG_CARD_TARGET : EFFECT_FLAG_NONE)
        .SetTarget(Cyberdark::EquipTarget(tuner, mode))
        .SetOperation(Cyberdark::EquipOperation(tuner, &Card::EquipByEffectAndLimitRegister, mode))
        .Register();
    if (world) board.Affect(me, EFFECT_CYBERDARK_WORLD);
    ASSERT_EQ(board.CanActivate(monster), world);
    if (!world) continue;
    board.Activate(monster).Resolve();
    EXPECT_EQ(theirs.GetEquipTarget(), monster);
  }
}

// ---- Summons

TEST(Malefic, BanishesItsNamedCardOrASubstituteOnce) {
  Board board;
  Group malefics = board.Fill(me, LOCATION_HAND, 2, Of(SET_MALEFIC));
  for (Card c : malefics) {
    // Only one such monster may be face-up on the whole field, which later blocks the second
    // summon even though its named card is at hand.
    c.SetUniqueOnField(Side::Both, aux::MaleficUniqueFilter(c), LOCATION_MZONE);
    aux::AddMaleficSummonProcedure(c, kId, LOCATION_EXTRA);
  }
  EXPECT_FALSE(board.CanSpecialSummon(malefics[0]));
  Group substitutes = board.Fill(me, LOCATION_GRAVE, 2);
  // Both substitutes share one count under kId, so using the first also uses up the second.
  for (Card c : substitutes) SingleEffect(c, 48829461).SetCountLimit(1, kId).Register();
  board.SpecialSummon(malefics[0]).Choose(substitutes[0]).Resolve();
  EXPECT_TRUE(substitutes[0].IsLocation(LOCATION_REMOVED));

  Card named = board.Place(me, LOCATION_EXTRA, {.code = kId, .type = TYPE_FUSION});
  // The named card is available now, so what stops this summon is the uniqueness rule. The effect
  // given next lifts it.
  EXPECT_FALSE(board.CanSpecialSummon(malefics[1]));
  board.Affect(me, 75223115);
  // Just the named card is offered: the remaining substitute is still in the Graveyard, but the
  // shared count is spent.
  board.SpecialSummon(malefics[1]).Offering({named}).Choose(named).Resolve();
  EXPECT_EQ(malefics.FilterCount(&Card::IsOnField), 2);
  EXPECT_TRUE(named.IsLocation(LOCATION_REMOVED));
}

TEST(Lava, TributesOpposingMonstersThatMakeRoomThere) {
  Board board;
  Card lava = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  aux::AddLavaProcedure(lava, {.tributes = 0, .filter = &Card::IsLinkMonster, .value = 1});
  // Together with the Link Monster placed below, these fill the opponent's five Main Monster
  // Zones, so the summon has to free one.
  board.Fill(opponent, LOCATION_MZONE, 4);
  // Passes the filter too, but tributing it would free no Main Monster Zone, so it must not be
  // offered.
  board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_LINK});
  Card link = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK});
  board.SpecialSummon(lava).Offering({link}).Choose(link).Resolve();
  EXPECT_TRUE(link.IsReason(REASON_RELEASE));
  EXPECT_TRUE(lava.IsInMainMZone(opponent));
  // The value from the options is added to the summon type, which lets other effects recognise
  // this way of summoning.
  EXPECT_EQ(lava.GetSummonType(), SUMMON_TYPE_SPECIAL + 1);
}

TEST(Kaiju, OneOnTheOpposingFieldLetsJustOneJoinYours) {
  Board board;
  Group kaiju = board.Fill(me, LOCATION_HAND, 3, Of(SET_KAIJU));
  // Holds both procedures of each card. The second summons to my own field, and it is picked
  // explicitly where that way is meant.
  std::vector<std::pair<Effect, Effect>> ways;
  for (Card c : kaiju) ways.push_back(aux::AddKaijuProcedure(c));
  Card victim = board.Place(opponent, LOCATION_MZONE);
  // Nothing of this archetype stands on the opposing field yet, so the second way is closed until
  // the first monster goes there.
  EXPECT_FALSE(board.CanSpecialSummon(kaiju[1], ways[1].second));
  board.SpecialSummon(kaiju[0]).Choose(victim).Resolve();
  board.SpecialSummon(kaiju[1], ways[1].second).Resolve();
  EXPECT_TRUE(kaiju[0].IsInMainMZone(opponent));
  EXPECT_TRUE(kaiju[1].IsInMainMZone(me) && kaiju[1].IsAttackPos());
  // The condition on the opposing field still holds; the one already on my side is what rules out
  // another.
  EXPECT_FALSE(board.CanSpecialSummon(kaiju[2], ways[2].second));
}

TEST(Infernoid, IsSummonedOnlyWithinItsPlacesAndEightStars) {
  struct Case {
    // How many cards the procedure banishes, which also decides whether it works from the
    // Graveyard: with 1 it does not, with 2 it does.
    int banish;
    Location from;
    int rank;  // beside a Level 4 Effect Monster
    Location payers;
    // An effect code to apply before the attempt, or 0 for none.
    Passcode rule;
    bool possible;
  };
  // Level 4 and Rank 4 make 8 and are allowed, while Rank 5 makes 9 and is not. The last four rows
  // concern payment from the field, which needs one of the two rules; under
  // kBanishFromFieldInstead the Graveyard no longer pays.
  const Case cases[] = {{1, LOCATION_HAND, 4, LOCATION_GRAVE, 0, true},
                        {1, LOCATION_HAND, 5, LOCATION_GRAVE, 0, false},
                        {1, LOCATION_GRAVE, 4, LOCATION_HAND, 0, false},
                        {2, LOCATION_GRAVE, 4, LOCATION_HAND, 0, true},
                        {2, LOCATION_HAND, 4, LOCATION_MZONE, 0, false},
                        {2, LOCATION_HAND, 4, LOCATION_MZONE, 34822850, true},
                        {2, LOCATION_HAND, 4, LOCATION_MZONE, kBanishFromFieldInstead, true},
                        {2, LOCATION_HAND, 4, LOCATION_GRAVE, kBanishFromFieldInstead, false}};
  for (const Case& c : cases) {
    Board board;
    Card monster = board.Place(me, c.from, Of(SET_INFERNOID));
    Infernoid::RegisterSummonProcedure(monster, c.banish);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = c.rank});
    // Normal Monsters, so that payers on the field do not count towards the eight stars; two Level
    // 4 Effect Monsters would bring the total to 16.
    Group payers = board.Fill(me, c.payers, c.banish, Of(SET_INFERNOID, TYPE_NORMAL));
    // This rule applies to the player, the other one to the summoned monster itself, so they are
    // set up separately.
    if (c.rule == kBanishFromFieldInstead) board.Affect(me, c.rule);
    if (c.rule == 34822850) board.Affect(monster, c.rule);
    // The pointer difference prints the index of the failing row.
    ASSERT_EQ(board.CanSpecialSummon(monster), c.possible) << &c - cases;
    if (!c.possible) continue;
    board.SpecialSummon(monster).Choose(payers).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    // Compares the whole banished pile, so an extra or a wrong card would be noticed as well.
    EXPECT_TRUE(payers.Equal(Duel::GetFieldGroup(me, LOCATION_REMOVED)));
  }
}

TEST(SummonLimits, NameTheCardsThatMaySummon) {
  Board board;
  Card hero = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card fossil = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  hero.AddMustBeSpecialSummonedByDarkFusion();
  board.Affect(fossil, EFFECT_SPSUMMON_CONDITION, aux::FossilLimit);
  // The limit judges the card behind the effect, so each call creates a Spell with the wanted name
  // and asks through its activation.
  auto can_summon = [&](Card monster, Passcode by, SummonType type = SUMMON_TYPE_FUSION) {
    Effect e = Activation(board.Place(me, LOCATION_HAND, {.code = by, .type = TYPE_SPELL}));
    return monster.IsCanBeSpecialSummoned(e, me, {.type = type});
  };
  EXPECT_TRUE(hero.GetMetatable().dark_calling && hero.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_TRUE(can_summon(hero, CARD_DARK_FUSION));
  EXPECT_FALSE(can_summon(hero, CARD_SUPER_POLYMERIZATION));
  // Widens the permission to one more named card but not to others: kId is still refused. The
  // castle effect then admits any card, though still only for a Fusion Summon.
  board.Affect(me, SKILL_DARK_UNITY);
  EXPECT_TRUE(can_summon(hero, CARD_SUPER_POLYMERIZATION));
  EXPECT_FALSE(can_summon(hero, kId));
  board.Affect(me, EFFECT_SUPREME_CASTLE);
  EXPECT_TRUE(can_summon(hero, kId));
  EXPECT_FALSE(can_summon(hero, kId, SUMMON_TYPE_SPECIAL));
  // The marker follows the restriction and disappears while the castle effect lifts it.
  EXPECT_FALSE(hero.IsHasEffect(CARD_CLOCK_LIZARD));

  EXPECT_TRUE(can_summon(fossil, CARD_FOSSIL_FUSION));
  EXPECT_FALSE(can_summon(fossil, kId));
  // The fossil limit guards the Extra Deck alone; from the Graveyard any card may summon the
  // monster.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(fossil, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(can_summon(fossil, kId));
}

TEST(Reincarnation, NeedsAMaterialOfTheSameNameAndForARitualOnYourField) {
  struct Case {
    CardType kind;
    Passcode name;
    Player side;
    Location place;
    bool reincarnated;
  };
  // Fusion and Link Summons accept a same-named material from either place or side shown, while a
  // Ritual Summon accepts it only from its controller's field. The Synchro row has the right place
  // but the name kId + 1.
  const Case cases[] = {{TYPE_FUSION, kId, me, LOCATION_GRAVE, true},
                        {TYPE_LINK, kId, opponent, LOCATION_MZONE, true},
                        {TYPE_SYNCHRO, kId + 1, me, LOCATION_MZONE, false},
                        {TYPE_RITUAL, kId, me, LOCATION_MZONE, true},
                        {TYPE_RITUAL, kId, me, LOCATION_HAND, false},
                        {TYPE_RITUAL, kId, opponent, LOCATION_MZONE, false}};
  for (const Case& c : cases) {
    Board board;
    Card monster = board.Place(me, c.kind == TYPE_RITUAL ? LOCATION_HAND : LOCATION_EXTRA,
                               {.code = kId, .type = c.kind});
    Card material = board.Place(c.side, c.place, Plain{.code = c.name});
    aux::EnableCheckReincarnation(monster);
    aux::EnableCheckReincarnation(material);
    auto summon = [&](const Call&) {
      // The material has to be recorded before the summon, since the check looks at it when the
      // summon succeeds. It is not moved, so it still stands at the place given by the row.
      monster.SetMaterial(material);
      Duel::SpecialSummon(monster, me);
    };
    board.Do(me, summon).Resolve();
    EXPECT_EQ(monster.IsReincarnationSummoned(), c.reincarnated) << &c - cases;
    // The check was enabled for two cards, yet one summon must not leave more than one flag.
    EXPECT_LE(monster.GetFlagEffect(CARD_SALAMANGREAT_SANCTUARY), 1);
  }
}

// ---- Effect makers

TEST(NeosReturn, IsForcedUnlessMadeOptionalOrPaidForByTheSubstitute) {
  for (std::string way : {"forced", "optional", "substitute"}) {
    Board board;
    Card neos = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
    int follow_ups = 0;
    // Counts actual returns: the follow-up must not run when the return is declined or replaced.
    aux::EnableNeosReturn(neos, {.then = [&](const Call&) { ++follow_ups; }});
    if (way == "optional") {
      // With this effect on the monster the return becomes a question, which the play then
      // declines.
      board.Affect(neos, 42015635);
      board.EndTurn().Decline(neos).Resolve();
    } else if (way == "substitute") {
      Card substitute = board.Place(me, LOCATION_GRAVE, {.code = 14088859, .type = TYPE_SPELL});
      // Yes accepts banishing the substitute, and the monster stays on the field.
      board.EndTurn().Yes().Resolve();
      EXPECT_TRUE(substitute.IsLocation(LOCATION_REMOVED));
    } else {
      board.EndTurn().Resolve();
    }
    EXPECT_EQ(neos.GetLocation(), way == "forced" ? LOCATION_EXTRA : LOCATION_MZONE) << way;
    EXPECT_EQ(follow_ups, way == "forced" ? 1 : 0) << way;
  }
}

TEST(Ursarctic, TributesAnotherHighLevelFromTheHandAndLocksOutMonstersWithoutALevel) {
  Board board;
  Card bear = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 7});
  Ursarctic::AddSpSummonQuickEffect(bear, kId);
  // High enough, but on the field and not in the hand. With the Level 6 card below and the bear
  // itself, nothing here can pay yet.
  board.Place(me, LOCATION_MZONE, {.level = 8});
  Card low = board.Place(me, LOCATION_HAND, {.level = 6});
  EXPECT_FALSE(board.CanActivate(bear));
  Card high = board.Place(me, LOCATION_HAND, {.level = 7});
  board.Activate(bear).Resolve();
  EXPECT_TRUE(bear.IsOnField() && high.IsReason(REASON_RELEASE));
  // The lock looks for a Level, not for a high one: Level 6 may still be summoned, an Xyz Monster
  // may not.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, low));
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ})));
}

// Suits the form without an event, which yields a single effect. The form with an event yields
// two, and each must be registered separately.
Card RunickSpell(Board& board, const RunickEffect& own) {
  Card spell = board.Place(me, LOCATION_HAND, Of(SET_RUNICK, TYPE_SPELL | TYPE_QUICKPLAY));
  Effect::CreateMysteruneQPEffect(spell, kId, own).Register();
  return spell;
}

TEST(Runick, EitherBranchSkipsTheNextBattlePhase) {
  for (std::string way : {"own", "own fails", "summon"}) {
    Board board;
    // Checked before the Fusion Monster is placed, because with it the summoning branch alone
    // would make these spells activatable.
    EXPECT_FALSE(board.CanActivate(RunickSpell(board, {.banish = 6})));
    EXPECT_FALSE(board.CanActivate(RunickSpell(board, {})));
    Card spell =
        RunickSpell(board, {.operation = [&](const Call&) { return way == "own"; }, .banish = 2});
    Card monster = board.Place(me, LOCATION_EXTRA, Of(SET_RUNICK, TYPE_FUSION));
    board.Activate(spell).Option(way == "summon" ? 1 : 0).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), way == "own" ? 2 : 0) << way;
    EXPECT_EQ(monster.IsInExtraMZone(), way == "summon") << way;
    // Holds on all three paths, so the skip does not depend on the chosen branch having succeeded.
    EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_SKIP_BP)) << way;
  }
}

TEST(Runick, DuringItsOwnBattlePhaseItSkipsTheFollowingOne) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card spell = RunickSpell(board, {.banish = 1});
  board.ToBattlePhase().Resolve();
  board.Activate(spell).Resolve();
  board.Attack(attacker).Resolve();
  // The attack still deals its damage: the phase in which the spell was used goes on.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  // Two turn ends lead back to my next turn, where the skip applies. Two more lead to the turn
  // after it, in which attacking is possible again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_SKIP_BP));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(attacker));
}

TEST(Runick, WithAnEventTheBranchesAreSeparateActivationsOfOneCount) {
  Board board;
  Group spells = board.Fill(me, LOCATION_HAND, 2, Of(SET_RUNICK, TYPE_SPELL | TYPE_QUICKPLAY));
  for (Card spell : spells) {
    // With an event the banishing branch waits for that event, and the summoning branch is an
    // effect of its own.
    auto [own, summon] =
        Effect::CreateMysteruneQPEffect(spell, kId, {.banish = 3}, EVENT_SUMMON_SUCCESS);
    own.Register();
    summon.Register();
  }
  // No summon has happened and no Fusion Monster is in the Extra Deck, so neither branch is open.
  EXPECT_FALSE(board.CanActivate(spells[0]));
  board.Summon(board.Place(me, LOCATION_HAND)).Respond(spells[0]).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 3);
  // Makes the summoning branch possible in principle, so the refusal below comes from the count
  // that both spells share through kId.
  board.Place(me, LOCATION_EXTRA, Of(SET_RUNICK, TYPE_FUSION));
  EXPECT_FALSE(board.CanActivate(spells[1]));
}

TEST(Vernusylph, MayReviveAnotherEarthMonsterAndAlwaysLocksOtherAttributes) {
  for (bool proceed : {true, false}) {
    Board board;
    Card sylph = board.Place(me, LOCATION_HAND, {.code = kId, .type = TYPE_EFFECT});
    Card partner = board.Place(me, LOCATION_HAND);
    // Must not serve as the discard; the partner, the other monster in the hand, is what has to
    // go.
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Card water = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
    Card earth = board.Place(me, LOCATION_MZONE);
    for (Card c : {water, earth}) WithCost(c, {});
    // The outcome passes on whether to offer the revival, together with kId, the sylph's own name;
    // the partner returns and not the sylph.
    Vernusylph::AddSpSummonEffect(sylph, kId, {.target = true, .operation = [=](const Call&) {
                                                 return Vernusylph::Outcome(proceed, kId);
                                               }});
    // The question is asked only if the operation lets it proceed, so Yes may be added in that
    // round alone.
    Play play = board.Activate(sylph);
    (proceed ? play.Yes() : play).Resolve();
    EXPECT_TRUE(sylph.IsReason(REASON_DISCARD));
    EXPECT_EQ(partner.GetLocation(), proceed ? LOCATION_MZONE : LOCATION_GRAVE);
    // The lock applies in both rounds, even when no revival was offered.
    EXPECT_FALSE(board.CanActivate(water));
    EXPECT_TRUE(board.CanActivate(earth));
  }
}

TEST(WelcomeLabrynth, ASetNormalTrapMaySpendTheOneDestruction) {
  Board board;
  Card victim = board.Place(opponent, LOCATION_MZONE);
  // The count of one is what the last activation below runs into.
  board.Affect(me, CARD_LABRYNTH_LABYRINTH).SetCountLimit(1);
  // Returns the play unresolved so that the caller can add the answers. The hand case also needs
  // the effect that lets a Trap be activated from there.
  auto activate = [&](CardType type, Location from = LOCATION_SZONE) {
    Card trap = board.Place(me, from, Of(SET_WELCOME_LABRYNTH, type), {POS_FACEDOWN});
    if (from == LOCATION_HAND) board.Affect(trap, EFFECT_TRAP_ACT_IN_HAND);
    Activation(trap).SetOperation(aux::WelcomeLabrynthTrapDestroyOperation).Register();
    return board.Activate(trap);
  };
  // Neither a Continuous Trap nor one from the hand raises the question. Declining does not spend
  // the count, so the fourth trap may still destroy, and after it the last one is not asked again.
  activate(TYPE_TRAP | TYPE_CONTINUOUS).Resolve();
  activate(TYPE_TRAP, LOCATION_HAND).Resolve();
  activate(TYPE_TRAP).No().Resolve();
  activate(TYPE_TRAP).Yes().Choose(victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  activate(TYPE_TRAP).Resolve();
}

TEST(Arcana, KeepsATossedOrChosenResultWhileOnTheField) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  // Fixes the toss, so the recorded result is known in advance.
  board.Rig({COIN_TAILS});
  board.Do(me, [&](const Call&) { Arcana::RegisterCoinResult(monster, Arcana::TossCoin(me)); })
      .Resolve();
  EXPECT_EQ(Arcana::GetCoinResult(monster), COIN_TAILS);
  // The player now chooses instead of tossing, and option 0 is heads. It replaces the tails
  // recorded before, and leaving the field clears the result.
  board.Affect(me, CARD_LIGHT_BARRIER);
  board.Do(me, [&](const Call&) { Arcana::SetCoinResult(monster, Arcana::TossCoin(me)); })
      .Option(0)
      .Resolve();
  EXPECT_EQ(Arcana::GetCoinResult(monster), COIN_HEADS);
  board.Destroy(me, monster).Resolve();
  EXPECT_EQ(Arcana::GetCoinResult(monster), std::nullopt);
}

// ---- Costs

TEST(IceBarrierCost, OneGraveyardCardATurnStandsInForOneDiscard) {
  Board board;
  Card user = board.Place(me, LOCATION_MZONE);
  Effect one = WithCost(user, aux::IceBarrierDiscardCost());
  Effect two = WithCost(user, aux::IceBarrierDiscardCost({.min = 2}));
  Group buried = board.Fill(me, LOCATION_GRAVE, 2);
  // Both Graveyard cards share one count, so together they can stand in for a single discard per
  // turn.
  for (Card c : buried) SingleEffect(c, EFFECT_ICEBARRIER_REPLACE).SetCountLimit(1, kId).Register();
  EXPECT_TRUE(board.CanActivate(user, one));
  // The hand is empty and one replacement covers one of two cards. With a card in hand the cost
  // becomes payable: one banished, one discarded.
  EXPECT_FALSE(board.CanActivate(user, two));
  Card held = board.Place(me, LOCATION_HAND);
  board.Activate(user, two).Choose({buried[0], held}).Resolve();
  EXPECT_TRUE(buried[0].IsLocation(LOCATION_REMOVED) && held.IsReason(REASON_DISCARD));
  // The hand is empty again and the shared count is spent, although the second card still lies in
  // the Graveyard.
  EXPECT_FALSE(board.CanActivate(user, one));
}

TEST(WitchcrafterCost, TheReplacementServesAWitchcrafterThatIsAlreadyTributed) {
  Board board;
  Card witch = board.Place(me, LOCATION_MZONE, Of(SET_WITCHCRAFTER));
  Card stranger = board.Place(me, LOCATION_MZONE);
  for (Card c : {witch, stranger}) WithCost(c, Witchcrafter::TributeAndDiscardCost);
  // Not a Spell, so it cannot pay the discard and the cost stays out of reach until the
  // replacement arrives.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(witch));
  Card scroll = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The maker leaves the range and the payment to the caller, who must set both before
  // registering.
  Witchcrafter::CreateCostReplaceEffect(scroll)
      .SetRange(LOCATION_SZONE)
      .SetOperation([](Effect e) { Duel::SendtoGrave(e.GetHandler(), REASON_COST); })
      .Register();
  // The replacement is there, but it serves the archetype alone. For the witch it must still apply
  // after she has been tributed as the first part of the cost.
  EXPECT_FALSE(board.CanActivate(stranger));
  board.Activate(witch).Resolve();
  EXPECT_TRUE(witch.IsReason(REASON_RELEASE) && scroll.IsLocation(LOCATION_GRAVE));
}

TEST(SForce, BanishesItsOwnKindAndWatchesTheColumnsOfItsFaceUpMonsters) {
  Board board;
  Card agent = board.Place(me, LOCATION_MZONE, Of(SET_S_FORCE));
  // Neither this Set monster nor the Spell in the middle zone may add a column to the one watched
  // by the agent.
  board.Place(me, LOCATION_MZONE, Of(SET_S_FORCE), {POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_SZONE, Of(SET_S_FORCE, TYPE_SPELL), {.sequence = 2});
  Effect e = WithCost(agent, SForce::BanishCost);
  for (Card c : board.Fill(opponent, LOCATION_MZONE, 5)) {
    // Columns are mirrored between the players: the agent in zone 0 faces the opponent's zone 4.
    EXPECT_EQ(SForce::ColumnTarget(e, c), c.IsSequence(4));
  }
  board.Place(me, LOCATION_HAND);
  // A Trap, to show that the cost goes by archetype and not by card type; the other card in the
  // hand does not qualify.
  Card payment = board.Place(me, LOCATION_HAND, Of(SET_S_FORCE, TYPE_TRAP));
  board.Activate(agent).Resolve();
  EXPECT_TRUE(payment.IsLocation(LOCATION_REMOVED));
}

TEST(DrytronCost, LeavesRoomAndExcludesSummonableMonstersAllTurn) {
  for (bool summoned_before : {false, true}) {
    Board board;
    Card drytron = board.Place(me, LOCATION_HAND, Of(SET_DRYTRON));
    WithCost(drytron, Drytron::TributeCost);
    // Registered before any summon so that earlier ones are counted. Monsters for which the filter
    // returns true are left out of the count.
    Duel::AddCustomActivityCounter(drytron.GetCode(), ACTIVITY_SPSUMMON,
                                   [](Card c) { return !c.IsSummonableCard(); });
    Card ordinary = board.Place(me, LOCATION_HAND);
    // Can pay the cost in both rounds, so a refusal must come from the earlier summon.
    board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL});
    if (summoned_before) board.SummonByEffect(ordinary).Resolve();
    ASSERT_EQ(board.CanActivate(drytron), !summoned_before);
    if (summoned_before) continue;
    // Four monsters and the next one fill the field. Tributing the Ritual Monster from the hand
    // would leave no room, so the one on the field has to go.
    board.Fill(me, LOCATION_MZONE, 4);
    Card on_field = board.Place(me, LOCATION_MZONE, Of(SET_DRYTRON));
    board.Activate(drytron).Resolve();
    EXPECT_TRUE(on_field.IsReason(REASON_RELEASE));
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, ordinary));
  }
}

TEST(DragonRulerCost, DiscardsTwoTogetherAndOnlyTheLesserFormTakesAnyDragon) {
  Board board;
  Card ruler = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  // A Dragon without the required attribute, which is the difference between the two costs: the
  // greater refuses it and the lesser accepts it.
  Card dragon = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Effect greater = WithCost(ruler, DragonRuler::SelfDiscardToGraveCost(ATTRIBUTE_WATER));
  Effect lesser = WithCost(ruler, DragonRuler::SelfDiscardCost(ATTRIBUTE_WATER));
  std::vector<int> discards;
  DuelWatcher(ruler, EVENT_DISCARD)
      .SetOperation([&](const Call& call) { discards.push_back(call.eg.size()); })
      .RegisterFor(me);
  EXPECT_FALSE(board.CanActivate(ruler, greater));
  EXPECT_TRUE(lesser.HasSelfDiscardCost());
  board.Activate(ruler, lesser).Resolve();
  // One event with two cards. Two separate discards would have recorded 1 and 1.
  EXPECT_EQ(discards, std::vector{2});
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

}  // namespace
