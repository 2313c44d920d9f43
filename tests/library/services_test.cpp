// Delayed operations, replaceable costs, declarations, steps and rules tied to their owner.
#include "board.h"
#include "while_it_waits.h"

namespace {

void BanishThem(const Group& cards, const Call&) { Duel::Remove(cards, POS_FACEUP, REASON_EFFECT); }

TEST(DelayedOperation, RunsInTheFirstPhaseThatSuitsItWhileItsCountLasts) {
  auto in_turn = [](int turn) {
    return [turn](const Group&, const Call&) { return Duel::GetTurnCount() == turn; };
  };
  struct Case {
    aux::Delay delay;
    int turn_ends_needed;  // 0: never
  };
  const Case cases[] = {
      {{.reset_count = 0}, 1},
      {{.reset_count = 2}, 1},
      {{.condition = in_turn(4), .reset_count = 2}, 2},
      {{.condition = in_turn(5), .reset_count = 2}, 0},
      {{.phase = PHASE_STANDBY, .condition = in_turn(5), .reset_count = 2}, 2},
  };
  for (Case one : cases) {
    Board board;
    Card stays = board.Place(me, LOCATION_MZONE);
    Card leaves = board.Place(me, LOCATION_MZONE);
    one.delay.operation = BanishThem;
    board.Do(me, [&](const Call& call) { aux::DelayedOperation(stays + leaves, call, one.delay); })
        .Resolve();
    board.Destroy(opponent, leaves).Resolve();
    for (int ends = 1; ends <= 3; ++ends) {
      board.EndTurn().Resolve();
      EXPECT_EQ(stays.IsLocation(LOCATION_REMOVED),
                one.turn_ends_needed != 0 && ends >= one.turn_ends_needed);
    }
    EXPECT_TRUE(leaves.IsLocation(LOCATION_GRAVE));
  }
}

// Only the phases that are played count: "in the End Phase of the next turn" comes in the turn
// after a next turn that is skipped whole, and a wait for the next Standby Phase outlasts one that
// is skipped; the cards stay marked meanwhile.
TEST(DelayedOperation, WaitsThroughThePhasesThatAreNotPlayed) {
  for (bool whole_turn : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    aux::Delay delay = {.flag = 1000, .operation = BanishThem, .reset_count = 2};
    if (whole_turn) {
      delay.condition = aux::InNextTurn(Duel::GetTurnCount());
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    } else {
      delay.phase = PHASE_STANDBY;
      delay.reset_count = 1;
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    }
    board.Do(me, [&](const Call& call) { aux::DelayedOperation(monster, call, delay); }).Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsOnField()) << whole_turn;
    EXPECT_TRUE(monster.HasFlagEffect(1000)) << whole_turn;
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED)) << whole_turn;
    EXPECT_FALSE(monster.HasFlagEffect(1000)) << whole_turn;
  }
}

TEST(DelayedOperation, AConditionCanCountPhasesAmidOtherEffects) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  auto second_of_theirs = [](const Group&, const Call& due) {
    if (Duel::IsTurnPlayer(due.tp)) return false;
    return due.e.SetLabel(due.e.GetLabel() + 1).GetLabel() == 2;
  };
  aux::Delay delay = {.condition = second_of_theirs,
                      .reset = RESET_PHASE | PHASE_END | RESET_OPPO_TURN,
                      .reset_count = 2};
  board.Do(me, [&](const Call& call) { aux::RemoveUntil(monster, REASON_EFFECT, call, delay); })
      .Resolve();
  DuelWatcher(monster, EVENT_PHASE + PHASE_END).SetOperation([](const Call&) {}).RegisterFor(me);
  for (int ends = 1; ends <= 4; ++ends) {
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.IsOnField(), ends == 4) << ends;
  }
}

// Acts in the first End Phase on the cards that still bear their mark, and then removes itself:
// a card that could not be dealt with there is not dealt with in a later one. A card that lost its
// mark, or bears another label, is left alone.
TEST(DelayedOperation, AnEndPhaseWatcherActsOnceOnTheCardsThatStayMarked) {
  constexpr Passcode kFlag = 1000;
  Board board;
  Card marked = board.Place(me, LOCATION_MZONE);
  Card held = board.Place(me, LOCATION_MZONE);
  Card other_label = board.Place(me, LOCATION_MZONE);
  Card unmarked = board.Place(me, LOCATION_MZONE);
  Effect watcher;
  board
      .Do(me,
          [&](const Call& call) {
            for (Card c : {marked, held}) {
              c.RegisterFlagEffect(kFlag, RESET_EVENT | RESETS_STANDARD, {.label = 7});
            }
            other_label.RegisterFlagEffect(kFlag, RESET_EVENT | RESETS_STANDARD, {.label = 8});
            watcher = aux::AtEndPhaseWhileMarked(
                call.Handler(), call.tp, marked + held + other_label + unmarked, kFlag, 7,
                [](const Group& cards) { Duel::Remove(cards, POS_FACEUP, REASON_EFFECT); });
          })
      .Resolve();
  Effect kept = board.Affect(held, EFFECT_CANNOT_REMOVE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE) && held.HasFlagEffect(kFlag));
  EXPECT_TRUE(other_label.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(unmarked.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(watcher.IsDeleted());
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
}

// Begun once the End Phase of its turn is over, with the next turn skipped whole: that turn has no
// End Phase to use the wait up, so it acts in the one after.
TEST(DelayedOperation, AnEndPhaseWatcherWaitsThroughATurnSkippedWhole) {
  constexpr Passcode kFlag = 1000;
  Board board;
  Card marked = board.Place(me, LOCATION_MZONE);
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  const int turn = Duel::GetTurnCount();
  DuelWatcher(marked, EVENT_TURN_END)
      .SetCountLimit(1)
      .SetOperation([marked, turn](const Call& call) {
        if (Duel::GetTurnCount() != turn) return;
        marked.RegisterFlagEffect(kFlag, RESET_EVENT | RESETS_STANDARD, {.label = 7});
        aux::AtEndPhaseWhileMarked(
            call.Handler(), call.tp, Group(marked), kFlag, 7,
            [](const Group& cards) { Duel::Remove(cards, POS_FACEUP, REASON_EFFECT); });
      })
      .RegisterFor(me);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnCount(), turn + 2);
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(marked.HasFlagEffect(kFlag));
  board.EndTurn().Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_REMOVED));
}

TEST(Costs, AReplacementSpendsOnlyACardThatTheCostCanSpare) {
  Board board;
  Card user = board.Place(me, LOCATION_MZONE);
  Card needed = board.Place(me, LOCATION_DECK);
  auto monsters = [] { return Own(me, LOCATION_DECK).Where(&Card::IsMonster); };
  auto spares = [=](Effect, const Call&, Card spent) {
    return Duel::IsExistingMatchingCard(
        monsters().Where([=](Card c) { return c == needed; }).Except(spent));
  };
  auto spendable = [=](Effect e, const Call& cost) {
    return Duel::GetMatchingGroup(monsters()).Match([&](Card c) {
      return Cost::AllowsSpending(e, cost, c);
    });
  };
  Ignition(user, LOCATION_MZONE).SetCost(Cost::Replaceable(Cost::Discard(), spares)).Register();
  PlayerEffect(user, LOCATION_MZONE, EFFECT_COST_REPLACE, Side::You)
      .SetValue([=](Effect e, const Call& cost) { return !spendable(e, cost).empty(); })
      .SetOperation(
          [=](Effect e, const Call& cost) { Duel::SendtoGrave(spendable(e, cost), REASON_COST); })
      .Register();
  EXPECT_FALSE(board.CanActivate(user));

  Card spare = board.Place(me, LOCATION_DECK);
  board.Activate(user).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(needed.IsLocation(LOCATION_DECK));
}

TEST(Costs, ARevealShufflesTheHandOnlyWhenTheCardSaysSo) {
  for (bool shuffle : {false, true}) {
    Board board;
    Card user = board.Place(me, LOCATION_MZONE);
    Group hand = board.Fill(me, LOCATION_HAND, 5);
    Card revealed = hand.GetFirst();
    Ignition(user, LOCATION_MZONE)
        .SetCost(Cost::Reveal(Yours(LOCATION_HAND), {.shuffle = shuffle}))
        .Register();
    board.Activate(user).Choose(revealed).Resolve();
    EXPECT_TRUE(board.WasShown(revealed, opponent) && revealed.IsLocation(LOCATION_HAND));
    EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), shuffle ? 1 : 0);
    if (!shuffle) {
      EXPECT_EQ(Duel::GetFieldGroup(me, LOCATION_HAND).cards(), hand.cards());
    }
  }
}

TEST(Costs, AProbeUsesUpTheMarkThatItsCostLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Effect activation = Activation(spell)
                          .SetCost(Cost::Mark)
                          .SetTarget([](const Call& call) {
                            if (call.IsProbe()) return Cost::UseMark(call);
                            call.e.SetLabel(700);
                            return true;
                          })
                          .SetOperation([](const Call& call) {
                            Duel::Recover(call.tp, call.e.GetLabel(), REASON_EFFECT);
                          })
                          .Register();
  // Offered with its cost; asked again without it, by an effect that would apply it, it is not.
  EXPECT_TRUE(board.CanActivate(spell));
  EXPECT_FALSE(spell.CheckActivateEffect({.ignore_cost = true}));
  EXPECT_TRUE(spell.CheckActivateEffect({}));
  EXPECT_FALSE(spell.CheckActivateEffect({.ignore_cost = true}));
  // A probe without the cost while the link waits keeps the number left for the operation.
  board.Activate(spell)
      .Meanwhile(
          [&] { EXPECT_FALSE(activation.GetTarget()(Call{.e = activation, .tp = me, .chk = 0})); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8700);
}

TEST(Declarations, ACardWithSeveralAttributesIsOfferedNoneOfThem) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_ALL & ~ATTRIBUTE_WIND});
  board
      .Do(me, [&](const Call&) { EXPECT_EQ(monster.AnnounceAnotherAttribute(me), ATTRIBUTE_WIND); })
      .Resolve();
}

constexpr Passcode kDeclaring = 15800838;  // any Trap of the data

// Declares the name of a Trap other than itself, and gains its player 100 Life Points once that
// name is declared.
Module LoadDeclaring() {
  auto initial_effect = [](Card c) {
    Activation(c)
        .SetTarget([](const Call& call) {
          return step::DeclareCardName(
              call, kDeclaring,
              {kDeclaring, OPCODE_ISCODE, OPCODE_NOT, TYPE_TRAP, OPCODE_ISTYPE, OPCODE_AND});
        })
        .SetOperation([](const Call& call) {
          if (Duel::GetChainInfo().target_param != kDeclaring) {
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          }
        })
        .Register();
  };
  return {.id = kDeclaring, .initial_effect = initial_effect};
}

constexpr ScriptEntry kDeclaringScript[] = {{kDeclaring, LoadDeclaring}};

// The declaration's probe asks for a name that the filter admits: on data that holds no other
// Trap the effect is not offered, until a Trap of another name is in the duel.
TEST(Declarations, ACardNameIsDeclaredOnlyWhereTheFilterAdmitsOne) {
  Board board({.scripts = kDeclaringScript, .rows = {kDeclaring}});
  board.Place(me, LOCATION_HAND, kDeclaring);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_MZONE);
  Card set = board.Place(me, LOCATION_SZONE, kDeclaring);
  EXPECT_FALSE(board.CanActivate(set));
  Card trap = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Activate(set).Announce(trap.GetCode()).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

TEST(Declarations, AFilterOfNamesJudgesAVariantByItsAlias) {
  Board board;
  Card original = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Card variant = board.Place(me, LOCATION_HAND, {.alias = original.GetCode(), .type = TYPE_TRAP});
  EXPECT_EQ(Duel::GetCardTypeFromCode(variant.GetCode()), TYPE_TRAP);
  board
      .Do(me,
          [&](const Call&) {
            Duel::AnnounceCard(me, {variant.GetOriginalCode(), OPCODE_ISCODE});
          })
      .Resolve();
  EXPECT_EQ(board.TakeFaults().size(), 1u);
}

// The guard asks about the current link: the one being made as its target runs, then the one
// resolving. Outside a chain, as the activation is offered, it takes the card.
TEST(Values, AGuardedGraveyardCardIsRefusedWhileTheLinkMadeOrResolvingCanBeNegated) {
  for (bool negatable : {true, false}) {
    Board board;
    Card guarded = board.Place(me, LOCATION_GRAVE);
    board.Affect(guarded, EFFECT_NECRO_VALLEY);
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    auto found = [] {
      return Duel::IsExistingMatchingCard(Own(me, LOCATION_GRAVE).Where(aux::NecroValleyFilter()));
    };
    Activation(spell)
        .SetProperty(negatable ? EFFECT_FLAG_NONE : EFFECT_FLAG_CANNOT_DISABLE)
        .SetTarget([found](const Call& call) {
          if (call.IsProbe()) return found();
          call.e.SetLabel(found() ? 100 : 0);
          return true;
        })
        .SetOperation([found](const Call& call) {
          Duel::Recover(call.tp, call.e.GetLabel() + (found() ? 10 : 0), REASON_EFFECT);
        })
        .Register();
    ASSERT_TRUE(board.CanActivate(spell));
    board.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetLP(me), negatable ? 8000 : 8110);
  }
}

TEST(Values, ProtectionsAnswerOnlyTheOpponentOrTheAttackersTheyCanReach) {
  Board board;
  Card holder = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Effect e = board.Affect(holder, EFFECT_CANNOT_BE_EFFECT_TARGET);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card immune = board.Place(opponent, LOCATION_MZONE);
  board.Affect(immune, EFFECT_IMMUNE_EFFECT, 1);
  EXPECT_TRUE(aux::tgoval(e, {}, opponent) && !aux::tgoval(e, {}, me));
  EXPECT_TRUE(aux::indoval(e, {}, opponent) && !aux::indoval(e, {}, me));
  EXPECT_TRUE(aux::imval1(e, theirs) && aux::imval1(e, mine) && !aux::imval1(e, immune));
  EXPECT_TRUE(aux::imval2(e, theirs) && !aux::imval2(e, mine) && !aux::imval2(e, immune));
}

TEST(Values, CombinationsAndBitsAnswerAsTheirPartsDo) {
  Board board;
  Card faceup = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  Card facedown =
      board.Place(me, LOCATION_MZONE, {.race = RACE_FISH}, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(me, LOCATION_MZONE);
  Filter fish = [](Card c) { return c.IsRace(RACE_FISH); };
  Filter shown_fish = aux::FaceupFilter(fish);
  EXPECT_TRUE(shown_fish(faceup) && !shown_fish(facedown) && !shown_fish(other));
  Callback target = aux::TargetBoolFunction(fish);
  Effect e = board.Affect(faceup, EFFECT_UPDATE_ATTACK);
  EXPECT_TRUE(target(e, faceup) && !target(e, other));
  Callback attack = [](Effect, Card c) { return c.IsAttackPos(); };
  for (Card c : {faceup, facedown, other}) {
    bool is_fish = c != other, attacking = c.IsAttackPos();
    EXPECT_EQ(static_cast<bool>(aux::AND(target, attack)(e, c)), is_fish && attacking);
    EXPECT_EQ(static_cast<bool>(aux::OR(target, attack)(e, c)), is_fish || attacking);
    EXPECT_EQ(static_cast<bool>(aux::NOT(target)(e, c)), !is_fish);
  }
  EXPECT_EQ(aux::BitSplit(0x29), (std::vector<std::uint64_t>{0x1, 0x8, 0x20}));
  EXPECT_TRUE(aux::BitSplit(0).empty());
  EXPECT_NE(aux::GetCoinEffectHintString(COIN_HEADS), aux::GetCoinEffectHintString(COIN_TAILS));
}

TEST(ModuleState, AValuesResetRunsAtTheEndOfEveryTurn) {
  Board board;
  int count = 5, resets = 0;
  aux::AddValuesReset([&] {
    count = 0;
    ++resets;
  });
  board.EndTurn().Resolve();
  EXPECT_EQ(count, 0);
  count = 3;
  board.EndTurn().Resolve();
  EXPECT_EQ(count, 0);
  EXPECT_EQ(resets, 2);
}

// The search that needs its card is offered and declared as the plain one, and finds nothing
// once that card has left.
TEST(Actions, ASearchIfRelatedNeedsItsCardAtResolution) {
  for (bool leaves : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
    Ignition(spell, LOCATION_SZONE)
        .Does(action::SearchIfRelated(Yours(LOCATION_DECK, &Card::IsMonster)))
        .Register();
    EXPECT_FALSE(board.CanActivate(spell));
    Card found = board.Place(me, LOCATION_DECK);
    Play play = board.Activate(spell).Inspect([] {
      OperationInfo info = Duel::GetOperationInfo(1, CATEGORY_TOHAND).value_or(OperationInfo{});
      EXPECT_EQ(info.places(), LOCATION_DECK);
      EXPECT_EQ(info.player, me);
    });
    if (leaves) (void)play.Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); });
    play.Resolve();
    EXPECT_EQ(found.IsLocation(LOCATION_HAND), !leaves);
    EXPECT_EQ(board.WasShown(found, opponent), !leaves);
  }
}

// The monster is asked whether it can be summoned under the effect's own options, both when the
// effect is offered and when its target is chosen.
TEST(Actions, ASummonOfATargetAsksUnderItsOwnOptions) {
  for (bool ignoring : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell)
        .Does(action::SummonTarget(Yours(LOCATION_GRAVE), {.ignore_revive_limit = ignoring}))
        .Register();
    Card monster = board.Place(me, LOCATION_GRAVE);
    monster.EnableReviveLimit();
    EXPECT_EQ(board.CanActivate(spell), ignoring);
    if (!ignoring) continue;
    board.Activate(spell).Choose(monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  }
}

// The monster destroyed in battle is summoned while it lies where the battle sent it; one that an
// earlier link's cost moved on from the Graveyard before the link is no longer it.
TEST(Actions, ABattleTargetSummonTakesOnlyTheMonsterStillWhereTheBattleSentIt) {
  for (bool moved_on : {false, true}) {
    SCOPED_TRACE(moved_on);
    Board board({.turn_player = opponent});
    Card victor = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
    OptionalTrigger(victor, EVENT_BATTLE_DESTROYING)
        .SetCondition(
            [](const Call& call) { return aux::bdogcon(call) && step::KeepBattleTarget(call); })
        .Does(action::SummonBattleTarget(POS_FACEUP_DEFENSE))
        .Register();
    Card loser = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
    if (moved_on) {
      board.BanishesItselfOn(loser, EVENT_BATTLE_DESTROYED);
      board.Attack(loser, victor).Trigger(loser).NeverOffering(victor).Resolve();
      EXPECT_TRUE(loser.IsLocation(LOCATION_REMOVED));
    } else {
      board.Attack(loser, victor).Trigger(victor).Resolve();
      EXPECT_TRUE(loser.IsLocation(LOCATION_MZONE) && loser.IsControler(me));
    }
  }
}

// Offered only while a matching monster and a free zone are both there; declares one card of the
// query's places.
TEST(Declarations, AMonsterToSummonNeedsAMatchAndRoom) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell)
      .SetTarget([](const Call& call) {
        return step::FindToSummon(
            call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(&Card::IsMonster));
      })
      .Register();
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_GRAVE);
  std::vector<Card> fillers;
  for (int zone = 0; zone < 5; ++zone) fillers.push_back(board.Place(me, LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(spell));
  board.Destroy(opponent, fillers.back()).Resolve();
  board.Activate(spell)
      .Inspect([] {
        OperationInfo info =
            Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON).value_or(OperationInfo{});
        EXPECT_EQ(info.places(), LOCATION_HAND | LOCATION_GRAVE);
        EXPECT_EQ(info.player, me);
        EXPECT_EQ(info.count, 1);
      })
      .Resolve();
}

TEST(Declarations, ATargetIsDeclaredWithTheActivatingPlayerWhenAsked) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclareForPlayer(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                               Both(LOCATION_MZONE));
      })
      .Register();
  EXPECT_FALSE(board.CanActivate(spell));
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(spell)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DESTROY);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->cards.Equal(monster));
        EXPECT_EQ(info->player, opponent);
      })
      .Resolve();
}

bool TargetAnyMonster(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_MZONE));
}

bool TargetAnyMonsterDeclaringOnlyIt(const Call& call) {
  return step::TargetAndDeclareIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_MZONE));
}

// A target that may be missing is declared as what was chosen, none included, or only if found.
TEST(Declarations, ATargetThatMayBeMissingIsDeclaredAsChosen) {
  struct Case {
    bool (*target)(const Call&);
    bool found;
    bool declared;
  };
  for (Case c : {Case{TargetAnyMonster, false, true},
                 {TargetAnyMonster, true, true},
                 {TargetAnyMonsterDeclaringOnlyIt, false, false},
                 {TargetAnyMonsterDeclaringOnlyIt, true, true}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget(c.target).Register();
    Card monster = c.found ? board.Place(opponent, LOCATION_MZONE) : Card();
    board.Activate(spell)
        .Inspect([&] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DESTROY);
          ASSERT_EQ(info.has_value(), c.declared) << c.found;
          if (!info) return;
          EXPECT_EQ(info->count, c.found ? 1 : 0);
          EXPECT_TRUE(info->cards.Equal(Group(monster)));
        })
        .Resolve();
  }
}

// Each form of a Token declaration names its own players; a Spell of the second player, whose
// Tokens and summon would read as no player if it were the first.
TEST(Declarations, TokensAndTheirSummonAreDeclaredForThePlayersTheFormNames) {
  // A Token of the bundled card data.
  constexpr MonsterData kToken = {.code = 29491335,
                                  .attack = 2000,
                                  .defense = 2400,
                                  .level = 6,
                                  .race = RACE_MACHINE,
                                  .attribute = ATTRIBUTE_DARK};
  auto declaring = [](void (*declare)(const Call&)) {
    return Action{CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN, EFFECT_FLAG_NONE,
                  [=](const Call& call) {
                    if (!call.IsProbe()) declare(call);
                    return true;
                  },
                  [](const Call&) {}};
  };
  struct Case {
    Action action;
    Player tokens;
    Player summon;
  };
  const Case cases[] = {
      {declaring([](const Call& call) { step::DeclareTokens(call.tp, 2); }), opponent, opponent},
      {declaring([](const Call&) { step::DeclareTokens(2); }), PLAYER_0, PLAYER_0},
      {declaring([](const Call& call) { step::DeclareTokensSummonedBy(call.tp, 2); }), PLAYER_0,
       opponent},
      {action::MakeTokens(kToken, 2), PLAYER_0, PLAYER_0},
      {action::MakeTokens(kToken, 2, {}, action::Declared::kActivatingPlayer), opponent, opponent},
  };
  for (const Case& c : cases) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).Does(c.action).Register();
    board.Activate(spell)
        .Inspect([&] {
          for (auto [category, player] :
               {std::pair{CATEGORY_TOKEN, c.tokens}, {CATEGORY_SPECIAL_SUMMON, c.summon}}) {
            std::optional<OperationInfo> info = Duel::GetOperationInfo(1, category);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->count, 2);
            EXPECT_EQ(info->player, player);
          }
        })
        .Resolve();
  }
}

TEST(Declarations, ACardChosenAtResolutionIsDeclaredForTheQuerysPlayerOrForNoPlayer) {
  struct Case {
    Action action;
    Category category;
    Player player;
    Location places;
  };
  const Case cases[] = {
      {action::Search(Yours(LOCATION_DECK)), CATEGORY_TOHAND, opponent, LOCATION_DECK},
      {action::Search(Yours(LOCATION_DECK), action::Chosen::kForNoPlayer), CATEGORY_TOHAND,
       PLAYER_0, LOCATION_DECK},
      {action::SearchIfRelated(Theirs(LOCATION_GRAVE), action::Chosen::kForNoPlayer),
       CATEGORY_TOHAND, PLAYER_0, LOCATION_GRAVE},
      {action::SendToGrave(Anyones(LOCATION_MZONE)), CATEGORY_TOGRAVE, PLAYER_EITHER,
       LOCATION_MZONE},
      {action::Summon(Yours(LOCATION_HAND), {}, action::Chosen::kForNoPlayer),
       CATEGORY_SPECIAL_SUMMON, PLAYER_0, LOCATION_HAND},
      {Action{CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE,
              [](const Call& call) {
                return step::FindToSummon(call, Yours(LOCATION_HAND)(call), PLAYER_0);
              },
              [](const Call&) {}},
       CATEGORY_SPECIAL_SUMMON, PLAYER_0, LOCATION_HAND},
  };
  for (const Case& c : cases) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    for (Location places : {LOCATION_DECK, LOCATION_HAND, LOCATION_GRAVE}) {
      board.Place(opponent, places);
      board.Place(me, places);
    }
    board.Place(me, LOCATION_MZONE);
    Action declaring = c.action;
    declaring.operation = [](const Call&) {};  // only the declaration is looked at
    Activation(spell).Does(declaring).Register();
    board.Activate(spell)
        .Inspect([&] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, c.category);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->count, 1);
          EXPECT_EQ(info->player, c.player);
          EXPECT_EQ(info->places(), c.places);
        })
        .Resolve();
  }
}

// The cost sends the player's only monster to the Graveyard after the probe found it. A selection
// that then finds fewer cards than it asks for stops the target: the link goes on with no target,
// not even one selected before, declares nothing, not even what it declared before, and its
// operation finds nothing to destroy.
TEST(Steps, ASelectionThatTheCostEmptiedLeavesTheLinkWithoutTargets) {
  enum Shape { kFirstRead, kSecondOfTwo, kShortOfTwo, kOneOnEachSide, kFoundInItsOwnWay };
  for (Shape shape : {kFirstRead, kSecondOfTwo, kShortOfTwo, kOneOnEachSide, kFoundInItsOwnWay}) {
    SCOPED_TRACE(shape);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.PlaceTargetWatcher(opponent);
    auto target = [shape](const Call& call) {
      Query own = Own(call.tp, LOCATION_MZONE), opposing = Opposing(call.tp, LOCATION_MZONE);
      switch (shape) {
        case kFirstRead:
          if (call.IsProbe()) return step::CanTarget(call, own);
          Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 500));
          Duel::SetTargetParam(step::Target(call.tp, HINTMSG_DESTROY, own).GetFirst().GetAttack());
          return true;
        case kSecondOfTwo:
          if (call.IsProbe()) return step::CanTarget(call, own) && step::CanTarget(call, opposing);
          step::Target(call.tp, HINTMSG_DESTROY, opposing);
          step::Target(call.tp, HINTMSG_DESTROY, own);
          return true;
        case kShortOfTwo:
          return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                        Both(LOCATION_MZONE), 2);
        case kOneOnEachSide:
          return step::TargetOneOnEachSide(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                           Both(LOCATION_MZONE));
        case kFoundInItsOwnWay: {
          if (call.IsProbe()) return step::CanTarget(call, own);
          Duel::SetTargetCard(Duel::GetTargetGroup(opposing));
          Card tc =
              step::Found(step::SelectOne(call.tp, HINTMSG_DESTROY, Duel::GetTargetGroup(own)));
          Duel::SetTargetCard(tc);
          Duel::SetTargetParam(tc.GetAttack());
          return true;
        }
      }
      return false;
    };
    Activation(spell)
        .SetCategory(CATEGORY_DESTROY)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetCost([mine](const Call& call) {
          if (call.IsProbe()) return true;
          Duel::SendtoGrave(mine, REASON_COST);
          return true;
        })
        .SetTarget(target)
        .SetOperation(step::DestroyTargets)
        .Register();
    board.Activate(spell)
        .Inspect([] {
          EXPECT_TRUE(Duel::GetChainInfo(1).target_cards.empty());
          ExpectUndeclared(1, CATEGORY_DESTROY);
          ExpectUndeclared(1, CATEGORY_DAMAGE);
        })
        .Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);  // no card became a target
  }
}

TEST(Steps, ACardPlacedOnTopOfTheDeckIsShownAfterTheShuffle) {
  Board board;
  board.Place(me, LOCATION_DECK);
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_FISH});
  board.Place(me, LOCATION_DECK);
  board
      .Do(me,
          [](const Call& call) {
            Card placed = step::PlaceOnTop(
                call.tp, HINTMSG_SELECT,
                Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsRace(RACE_FISH); }));
            EXPECT_TRUE(placed);
          })
      .Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), wanted);
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

TEST(Steps, CardsReturnedToTheDeckCountOnlyWhereTheyArrived) {
  Board board;
  Card plain = board.Place(me, LOCATION_GRAVE);
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION});
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  Card diverted = board.Place(me, LOCATION_GRAVE);
  SingleEffect(diverted, EFFECT_TO_DECK_REDIRECT).SetValue(LOCATION_HAND).Register();
  int arrived = -1;
  board
      .Do(me,
          [&](const Call& call) {
            arrived = step::ReturnToDeck(call.tp, plain + fusion + theirs + diverted);
          })
      .Resolve();
  EXPECT_EQ(arrived, 3);
  EXPECT_TRUE(plain.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK) && theirs.IsControler(opponent));
  EXPECT_TRUE(diverted.IsLocation(LOCATION_HAND));
}

TEST(Steps, PiercingGivenForTheTurnIsShownAndEndsWithIt) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  board.Do(me, [&](const Call& call) { step::GivePiercing(call.Handler(), attacker); }).Resolve();
  Effect pierce = attacker.IsHasEffect(EFFECT_PIERCE);
  ASSERT_TRUE(pierce);
  EXPECT_EQ(pierce.GetDescription(), aux::SystemString(3208));
  EXPECT_TRUE(pierce.IsHasProperty(EFFECT_FLAG_CLIENT_HINT));
  board.Attack(attacker, defender).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.EndTurn().Resolve();
  EXPECT_FALSE(attacker.IsHasEffect(EFFECT_PIERCE));
}

TEST(Steps, AKeptCardIsKnownAgainOnlyUntilItLeavesItsPlace) {
  struct Case {
    const char* name;
    void (*move)(Card);
    bool kept;
  };
  const Case cases[] = {
      {"left alone", [](Card) {}, true},
      {"moved along its row", [](Card c) { Duel::MoveSequence(c, c.GetSequence() + 1); }, true},
      {"taken over", [](Card c) { Duel::GetControl(c, opponent); }, true},
      {"turned face-down", [](Card c) { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }, true},
      {"returned to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, false},
      {kBanishedAndReturned.what, kBanishedAndReturned.befalls, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Effect keeper;
    board
        .Do(me,
            [&](const Call& call) {
              keeper = step::Keep(Effect::CreateEffect(call.Handler()).SetLabel(7), monster, 1);
            })
        .Resolve();
    board.Do(me, [&](const Call&) { row.move(monster); }).Resolve();
    Card kept = step::StillKept(keeper, 1);
    EXPECT_EQ(static_cast<bool>(kept), row.kept);
    if (kept) {
      EXPECT_EQ(kept, monster);
    }
    EXPECT_EQ(keeper.GetLabel(), 7) << "the other labels stay";
  }
  Board board;
  board
      .Do(me,
          [&](const Call& call) {
            EXPECT_FALSE(step::StillKept(Effect::CreateEffect(call.Handler())));
          })
      .Resolve();
}

// The side that a monster fought on is read from the battle: the one that I control and the
// opponent owns goes to the opponent's Graveyard as the battle destroys it, and is still mine
// there, while the victor, still in the battle, is the opponent's, and a bystander no one's.
TEST(Steps, TheSideAMonsterFoughtOnOutlastsItsMove) {
  Board board;
  Card loser = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.owner = opponent});
  Card victor = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card bystander = board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  std::vector<Player> sides;
  ForcedTrigger(watcher, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
      .SetOperation([&](const Call&) {
        sides = {step::BattleSideOf(loser), step::BattleSideOf(victor),
                 step::BattleSideOf(bystander), step::BattleSideOf(Card())};
      })
      .Register();
  board.Attack(loser, victor).Resolve();
  ASSERT_TRUE(loser.IsLocation(LOCATION_GRAVE) && loser.IsControler(opponent));
  EXPECT_EQ(sides, (std::vector<Player>{me, opponent, PLAYER_NONE, PLAYER_NONE}));
}

// The conditions of an attack tell of the sides that the monsters fought on, asked again as a Trap
// is activated in answer to a later link: an attacker of the opponent's that its own trigger has
// returned to my hand as its cost is still the opponent's attacker, and my monster that its own
// trigger has returned to the opponent's hand is still mine.
TEST(Answers, AnAttacksSidesOutlastTheMonstersMoves) {
  for (bool attacker_moves : {false, true}) {
    Board board({.turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.owner = me});
    Card attacked = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.owner = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    const EventCode event = attacker_moves ? EVENT_ATTACK_ANNOUNCE : EVENT_BE_BATTLE_TARGET;
    const Card mover = attacker_moves ? attacker : attacked;
    board.MovesItselfOn(mover, event, Cost::SelfToHand, true);
    int answered = 0;
    Activation(trap, event)
        .SetCondition(attacker_moves ? Callback(aux::OpponentAttacks) : aux::YoursIsAttacked())
        .SetOperation([&](const Call&) { ++answered; })
        .Register();
    // The attack on a monster that has left is not replayed.
    attacker_moves ? board.Attack(attacker, attacked).Respond(trap).Resolve()
                   : board.Attack(attacker, attacked).Respond(trap).By(opponent).No().Resolve();
    ASSERT_TRUE(mover.IsLocation(LOCATION_HAND)) << attacker_moves;
    EXPECT_EQ(answered, 1) << attacker_moves;
  }
}

// The attacker as the only target: it is taken while it is still in the battle. One whose own
// trigger banished it and put it back as its cost, before the answer, is a new card and no
// attacker, though it stands on the field: the answer is not offered. Where that cost moves
// nothing, it is still the attacker, and its attack is negated.
TEST(Answers, TheAttackerIsTargetedOnlyWhileItIsStillInTheBattle) {
  for (bool comes_back : {false, true}) {
    SCOPED_TRACE(comes_back ? "banished and returned" : "left alone");
    Board board({.turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Callback stays = [](const Call&) { return true; };
    board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE,
                        comes_back ? Callback(BanishAndReturnItself) : stays, /*forced=*/true);
    bool negated = false;
    Activation(trap, EVENT_ATTACK_ANNOUNCE)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetTarget([](const Call& call) { return step::TargetAttacker(call); })
        .SetOperation([&](const Call& call) { negated = step::NegateTargetsAttack(call); })
        .Register();
    if (comes_back) {
      board.Attack(attacker).NeverOffering(trap).Resolve();
    } else {
      board.Attack(attacker).By(me).Respond(trap).Resolve();
    }
    EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(negated, !comes_back);
  }
}

// A trigger's condition keeps the event's cards that pass its test as they were at the event; its
// target finds again only those that have not moved since. One that an earlier link's cost took
// away and put back in the Graveyard is not found, though its past passes the test again.
TEST(Steps, ATriggerFindsAgainOnlyTheEventCardsThatHaveNotMovedSince) {
  Board board({.turn_player = opponent});
  constexpr Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
  constexpr Reason kByEffectAsCost = REASON_EFFECT | REASON_COST;
  Card watcher = board.Place(me, LOCATION_SZONE, kContinuous);
  Card stays = board.Place(me, LOCATION_MZONE), moves = board.Place(me, LOCATION_MZONE);
  Group found;
  bool asked = false;
  ForcedTrigger(watcher, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCondition([](const Call& call) {
        return step::KeepEventCards(
            call, [](Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_EFFECT); });
      })
      .SetTarget([&](const Call& call) {
        if (!call.IsProbe()) {
          asked = true;
          found = step::KeptEventCards(call, call.eg);
        }
        return true;
      })
      .Register();
  Card payer = board.Place(opponent, LOCATION_SZONE, kContinuous);
  ForcedTrigger(payer, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCost([moves](const Call& call) {
        if (call.IsProbe()) return true;
        Duel::Remove(moves, POS_FACEUP, kByEffectAsCost);
        Duel::SendtoGrave(moves, kByEffectAsCost);
        return true;
      })
      .Register();
  board.Do(opponent, [=](const Call&) { Duel::Destroy(Group(stays) + moves, REASON_EFFECT); })
      .Resolve();
  ASSERT_TRUE(asked && moves.IsLocation(LOCATION_GRAVE) && moves.IsReason(REASON_EFFECT));
  EXPECT_TRUE(found.size() == 1 && found.IsContains(stays));

  asked = false;
  Card spared = board.Place(me, LOCATION_MZONE);
  board.Do(opponent, [=](const Call&) { Duel::Destroy(spared, REASON_RULE); })
      .NeverOffering(watcher)
      .Resolve();
  EXPECT_FALSE(asked) << "nothing passed the test";
}

// What a condition kept of an event lasts while its trigger waits, even once every card of the
// event has moved on and another effect has kept the cards of that move: asked again before it is
// offered, the trigger judges nothing of the card's later move, though that move would pass its
// test, and so it is not offered.
TEST(Steps, ATriggerWhoseEventCardsAllMovedOnFindsNothingOfTheirLaterMove) {
  Board board({.turn_player = opponent});
  constexpr Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
  constexpr Reason kByEffectAsCost = REASON_EFFECT | REASON_COST;
  Card watcher = board.Place(me, LOCATION_SZONE, kContinuous);
  Card moves = board.Place(me, LOCATION_MZONE);
  OptionalTrigger(watcher, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCondition([](const Call& call) {
        return step::KeepEventCards(
            call, [](Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_EFFECT); });
      })
      .SetTarget([](const Call& call) { return !step::KeptEventCards(call, call.eg).empty(); })
      .Register();
  Card keeper = board.Place(opponent, LOCATION_SZONE, kContinuous);
  Watcher(keeper, LOCATION_SZONE, EVENT_TO_GRAVE)
      .SetCondition(
          [](const Call& call) { return step::KeepEventCards(call, [](Card) { return true; }); })
      .SetOperation({})
      .Register();
  ForcedTrigger(keeper, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCost([moves](const Call& call) {
        if (call.IsProbe()) return true;
        Duel::Remove(moves, POS_FACEUP, kByEffectAsCost);
        Duel::SendtoGrave(moves, kByEffectAsCost);
        return true;
      })
      .Register();
  board.Do(opponent, [=](const Call&) { Duel::Destroy(moves, REASON_EFFECT); })
      .NeverOffering(watcher)
      .Resolve();
  EXPECT_TRUE(moves.IsLocation(LOCATION_GRAVE) && moves.IsReason(REASON_EFFECT));
}

// An answer to a summon is asked once a player may act, by when the summoned monster may have
// gone to the Graveyard as the cost of its own trigger: the name that it bore on the field, which
// an effect gave it there, is still the one that it was summoned with.
TEST(Steps, AnAnswerFindsTheNameThatTheEventsCardBoreAtTheEvent) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card summoned = board.Place(opponent, LOCATION_HAND, {.code = 90000004});
  auto named = std::make_shared<std::pair<Passcode, Passcode>>();
  Effect answer =
      Activation(trap, EVENT_SPSUMMON_SUCCESS)
          .SetCondition([](const Call& call) { return step::CountKeptEventCards(call) > 0; })
          .SetTarget([named](const Call& call) {
            Card c = call.eg.GetFirst();
            *named = {step::KeptEventCode(call, c), step::KeptEventCode(call, call.Handler())};
            return true;
          })
          .Register();
  step::KeepEventCardsFor(answer, [](Card, Player) { return true; });
  board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
  Play play = board.Do(opponent, [summoned](const Call& call) {
    // Its name lasts until it leaves the field, and is given before the summon, which tells at
    // once of the monster as it comes.
    SingleEffect(summoned, EFFECT_CHANGE_CODE)
        .SetValue(90000009)
        .SetReset(RESET_EVENT | RESET_LEAVE)
        .RegisterOn(summoned);
    Duel::SpecialSummon(summoned, call.tp);
  });
  (void)play.Trigger(summoned);
  play.By(me).Respond(trap).Resolve();
  ASSERT_TRUE(summoned.IsLocation(LOCATION_GRAVE) && summoned.IsCode(90000004));
  EXPECT_EQ(named->first, Passcode{90000009});
  EXPECT_EQ(named->second, Passcode{0}) << "the Trap was no card of the event";
}

// An answer to a summon asks whether the summoned monster has 1500 or less ATK. The monster's own
// trigger, before the answer is offered, changes its ATK where it stands or sends it to the
// Graveyard as its cost: one that stays is asked as it is then, whatever it had at the summon; one
// that has gone counts as the summon left it, whatever it has in the Graveyard.
TEST(Steps, AnAnswerAsksAnUnmovedCardAgainAndAMovedOneAsItsEventLeftIt) {
  struct Case {
    const char* what;
    int base, before, cost;  // its ATK, what it gains before the summon, and by its cost
    bool to_grave, offered;
  };
  for (const Case& row : {
           Case{"weak, left as it is", 1400, 0, 0, false, true},
           {"weak, made strong", 1400, 0, 200, false, false},
           {"strong, made weak", 1600, 0, -200, false, true},
           {"weakened, then gone", 1600, -200, 0, true, true},
           {"strengthened, then gone", 1400, 200, 0, true, false},
       }) {
    SCOPED_TRACE(row.what);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = row.base});
    auto found = std::make_shared<std::pair<int, int>>(-1, -1);
    Effect answer =
        Activation(trap, EVENT_SPSUMMON_SUCCESS)
            .SetCondition([](const Call& call) { return step::CountEventCardsAsOffered(call) > 0; })
            .SetTarget([found](const Call& call) {
              *found = {step::CountEventCardsAsOffered(call),
                        step::EventCardsAsOffered(call, call.eg).size()};
              return true;
            })
            .Register();
    step::KeepEventCardsFor(
        answer, [](Card c, Player) { return c.IsLocation(LOCATION_MZONE); },
        [](Card c, Player) { return c.IsAttackBelow(1500); });
    board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, [&](const Call& call) {
      if (call.IsProbe()) return true;
      if (row.to_grave) return Duel::SendtoGrave(summoned, REASON_COST) > 0;
      SingleEffect(summoned, EFFECT_UPDATE_ATTACK).SetValue(row.cost).RegisterOn(summoned);
      return true;
    });
    Play play = board.Do(opponent, [&](const Call& call) {
      if (row.before != 0) {
        SingleEffect(summoned, EFFECT_UPDATE_ATTACK)
            .SetValue(row.before)
            .SetReset(RESET_EVENT | RESET_LEAVE)
            .RegisterOn(summoned);
      }
      Duel::SpecialSummon(summoned, call.tp);
    });
    (void)play.Trigger(summoned);
    Play& answering = play.By(me);
    (row.offered ? answering.Respond(trap) : answering.NeverOffering(trap)).Resolve();
    EXPECT_EQ(summoned.IsLocation(LOCATION_GRAVE), row.to_grave);
    if (row.offered) {
      EXPECT_EQ(found->first, 1);
      EXPECT_EQ(found->second, row.to_grave ? 0 : 1) << "only a card that stays is found";
    }
  }
}

// Two events of one effect's resolution, each answered once the chain is over: the trigger of the
// first still finds its own card, which the condition kept before the second event came.
TEST(Steps, EachWaitingTriggerFindsTheCardsOfItsOwnEvent) {
  Board board;
  Card watcher = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card first = board.Place(me, LOCATION_MZONE), second = board.Place(me, LOCATION_MZONE);
  std::vector<Group> found;
  OptionalTrigger(watcher, LOCATION_SZONE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        return step::KeepEventCards(call, [](Card c) { return c.IsReason(REASON_EFFECT); });
      })
      .SetTarget([&](const Call& call) {
        Group kept = step::KeptEventCards(call, call.eg);
        if (!call.IsProbe()) found.push_back(kept);
        return !kept.empty();
      })
      .Register();
  board
      .Do(me,
          [=](const Call&) {
            Duel::Destroy(first, REASON_EFFECT);
            Duel::Destroy(second, REASON_EFFECT);
          })
      .Trigger(watcher)
      .Trigger(watcher)
      .Resolve();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE((found[0].Equal(first) && found[1].Equal(second)) ||
              (found[0].Equal(second) && found[1].Equal(first)));
}

// A card kept at the first of two events of one resolution, that comes back and moves again as a
// card of the second, is a new card to the rules: the trigger of the first event finds nothing,
// and only that of the second is offered. What a card's own callbacks write in the effect's labels
// leaves what the condition kept.
TEST(Steps, AKeptCardThatCameBackIsFoundOnlyByTheTriggerOfItsLatestEvent) {
  Board board;
  Card watcher = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card monster = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  std::vector<Group> found;
  OptionalTrigger(watcher, LOCATION_SZONE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        return step::KeepEventCards(call, [](Card c) { return c.IsReason(REASON_EFFECT); });
      })
      .SetTarget([&found, other](const Call& call) {
        Group kept = step::KeptEventCards(call, call.eg);
        if (call.IsProbe()) return !kept.empty();
        call.e.SetLabels({0, 0}).SetLabelObject(other);
        found.push_back(step::KeptEventCards(call, call.eg));
        return true;
      })
      .Register();
  board
      .Do(me,
          [=](const Call&) {
            Duel::Destroy(monster, REASON_EFFECT);
            Duel::SpecialSummon(monster, me);
            Duel::Destroy(monster, REASON_EFFECT);
          })
      .Trigger(watcher)
      .NoLongerOffering(watcher)
      .Resolve();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].Equal(monster));
}

// An activation that answers a summon is first asked once the summoned monsters' own triggers have
// moved one or both of them on as their costs, while another effect keeps the cards of each of
// those moves: what was kept at the event still counts both, and finds again only what stayed.
TEST(Steps, AnActivationFindsTheEventCardsAsTheEventLeftThem) {
  for (int moving : {1, 2}) {
    SCOPED_TRACE(moving);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Card keeper = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Watcher(keeper, LOCATION_SZONE, EVENT_TO_GRAVE)
        .SetCondition(
            [](const Call& call) { return step::KeepEventCards(call, [](Card) { return true; }); })
        .SetOperation({})
        .Register();
    Group pair = board.Fill(me, LOCATION_HAND, 2);
    int counted = 0;
    Group found;
    Effect answer = Activation(trap, EVENT_SPSUMMON_SUCCESS)
                        .SetTarget([&](const Call& call) {
                          if (call.IsProbe()) return step::CountKeptEventCards(call) == 2;
                          counted = step::CountKeptEventCards(call);
                          found = step::KeptEventCards(call, call.eg);
                          return true;
                        })
                        .Register();
    step::KeepEventCardsFor(answer, [](Card c, Player tp) { return c.IsSummonPlayer(tp); });
    for (int i = 0; i < moving; ++i) {
      board.MovesItselfOn(pair[i], EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
    }
    Play play = board.Do(me, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); });
    for (int i = 0; i < moving; ++i) (void)play.Trigger(pair[i]);
    play.Respond(trap).Resolve();
    EXPECT_EQ(counted, 2);
    EXPECT_TRUE(moving == 1 ? found.Equal(pair[1]) : found.empty());
  }
}

// A free-chain activation that reads the summon that has just happened finds, through that event's
// id, the summoned cards as they were kept at the summon: the one that went to the Graveyard as the
// cost of its own trigger is not among them, and a call that names no event finds nothing.
TEST(Steps, AFreeChainAnswerFindsTheCardsKeptAtTheEventItReads) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Group pair = board.Fill(me, LOCATION_HAND, 2);
  Group found, unnamed;
  Effect answer = Activation(trap)
                      .SetTarget([&](const Call& call) {
                        std::optional<Duel::Event> summon =
                            Duel::CheckEvent(EVENT_SPSUMMON_SUCCESS);
                        if (!summon) return false;
                        if (call.IsProbe()) return true;
                        Call asked = call;
                        unnamed = step::KeptEventCards(asked, summon->eg);
                        asked.event_id = summon->id;
                        found = step::KeptEventCards(asked, summon->eg);
                        return true;
                      })
                      .Register();
  step::KeepEventCardsFor(answer, EVENT_SPSUMMON_SUCCESS, [](Card, Player) { return true; });
  board.MovesItselfOn(pair[0], EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
  board.Do(me, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); })
      .Trigger(pair[0])
      .Respond(trap)
      .Resolve();
  ASSERT_TRUE(pair[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.Equal(pair[1]));
  EXPECT_TRUE(unnamed.empty());
}

// Two events of one effect before one window, the first one's only card moved on before the
// second came: under each rule mode, the trigger of the first still counts its card and knows the
// name that it was destroyed with, though it finds nothing of it, and the second finds its own.
TEST(Steps, AnEventWhoseCardsMovedOnIsStillKeptWhenTheNextEventOfItsEffectComes) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR4, DUEL_MODE_GOAT}) {
    SCOPED_TRACE(mode == DUEL_MODE_MR5 ? "MR5" : mode == DUEL_MODE_MR4 ? "MR4" : "GOAT");
    Board board({.mode = mode});
    Card watcher = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card first = board.Place(me, LOCATION_MZONE, {.code = 90000004});
    Card second = board.Place(me, LOCATION_MZONE, {.code = 90000009});
    struct Seen {
      Card card;
      int counted;
      Passcode code;
      Group found;
    };
    std::vector<Seen> seen;
    OptionalTrigger(watcher, LOCATION_SZONE, EVENT_DESTROYED)
        .SetProperty(EFFECT_FLAG_DELAY)
        .SetCondition([](const Call& call) {
          return step::KeepEventCards(call, [](Card c) { return c.IsReason(REASON_EFFECT); });
        })
        .SetTarget([&seen](const Call& call) {
          if (call.IsProbe()) return step::CountKeptEventCards(call) > 0;
          Card c = call.eg.GetFirst();
          seen.push_back({c, step::CountKeptEventCards(call), step::KeptEventCode(call, c),
                          step::KeptEventCards(call, call.eg)});
          return true;
        })
        .Register();
    board
        .Do(me,
            [=](const Call&) {
              Duel::Destroy(first, REASON_EFFECT);
              Duel::Remove(first, POS_FACEUP, REASON_EFFECT);
              Duel::Destroy(second, REASON_EFFECT);
            })
        .Trigger(watcher)
        .Trigger(watcher)
        .Resolve();
    ASSERT_EQ(seen.size(), 2u);
    if (seen[0].card != first) std::swap(seen[0], seen[1]);
    ASSERT_TRUE(seen[0].card == first && seen[1].card == second);
    EXPECT_EQ(seen[0].counted, 1);
    EXPECT_EQ(seen[0].code, Passcode{90000004});
    EXPECT_TRUE(seen[0].found.empty());
    EXPECT_EQ(seen[1].counted, 1);
    EXPECT_EQ(seen[1].code, Passcode{90000009});
    EXPECT_TRUE(seen[1].found.Equal(second));
  }
}

// The same for a Trap that may answer each of two summons of one resolution: asked about the
// first, whose monster was banished before the second came, it still counts that monster and
// knows its name, and finds nothing of it, rather than being offered only for the second.
TEST(Steps, AnAnswerToAnEarlierEventStillCountsItsCardsOnceTheNextEventComes) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR4, DUEL_MODE_GOAT}) {
    SCOPED_TRACE(mode == DUEL_MODE_MR5 ? "MR5" : mode == DUEL_MODE_MR4 ? "MR4" : "GOAT");
    Board board({.mode = mode});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Card first = board.Place(opponent, LOCATION_HAND, {.code = 90000004});
    Card second = board.Place(opponent, LOCATION_HAND, {.code = 90000009});
    Card answered;
    int counted = 0;
    Passcode code = 0;
    Group found;
    Effect answer = Activation(trap, EVENT_SPSUMMON_SUCCESS)
                        .SetProperty(EFFECT_FLAG_DELAY)
                        .SetTarget([&](const Call& call) {
                          if (call.IsProbe()) return step::CountKeptEventCards(call) > 0;
                          answered = call.eg.GetFirst();
                          counted = step::CountKeptEventCards(call);
                          code = step::KeptEventCode(call, answered);
                          found = step::KeptEventCards(call, call.eg);
                          return true;
                        })
                        .Register();
    step::KeepEventCardsFor(answer, [](Card c, Player tp) { return !c.IsSummonPlayer(tp); });
    board
        .Do(opponent,
            [=](const Call& call) {
              Duel::SpecialSummon(first, call.tp);
              Duel::Remove(first, POS_FACEUP, REASON_EFFECT);
              Duel::SpecialSummon(second, call.tp);
            })
        .By(me)
        .Respond(trap)
        .Resolve();
    EXPECT_EQ(answered, first);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(code, Passcode{90000004});
    EXPECT_TRUE(found.empty());
  }
}

// As a card leaves the field, its target is destroyed when the test passes, and the test is given
// the field id that the card had on the field, not the one that it has once it has left; a card
// negated as it leaves destroys nothing.
TEST(Steps, ALeavingCardDestroysItsTargetByTheFieldIdItLeftWith) {
  struct Case {
    bool passes;
    bool negated;
    bool destroyed;
  };
  for (Case row : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
    Card monster = board.Place(me, LOCATION_MZONE);
    Card given;
    int given_id = 0;
    step::DestroyTargetAfterLeaving(spell, [&](Card target, int field_id) {
      given = target;
      given_id = field_id;
      return row.passes;
    });
    board.Do(me, [&](const Call&) { spell.SetCardTarget(monster); }).Resolve();
    if (row.negated) board.Affect(spell, EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD);
    const int on_field = spell.GetRealFieldID();
    board.Destroy(opponent, spell).Resolve();
    ASSERT_NE(spell.GetRealFieldID(), on_field);
    EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), row.destroyed);
    if (!row.negated) {
      EXPECT_EQ(given, monster);
      EXPECT_EQ(given_id, on_field);
    }
  }
}

TEST(CardRules, AnArchetypeGivenByRuleCountsAsPrinted) {
  Board board;
  Card by_rule = board.Place(me, LOCATION_DECK);
  Card for_a_turn = board.Place(me, LOCATION_MZONE);
  by_rule.AddSetcodesRule(SET_UTOPIA);
  board.Affect(for_a_turn, EFFECT_ADD_SETCODE, SET_UTOPIA).SetReset(RESETS_STANDARD_PHASE_END);
  EXPECT_TRUE(by_rule.IsSetCard(SET_UTOPIA) && by_rule.IsOriginalSetCard(SET_UTOPIA));
  EXPECT_TRUE(for_a_turn.IsSetCard(SET_UTOPIA) && !for_a_turn.IsOriginalSetCard(SET_UTOPIA));
}

// A change made by the Update members holds through a negation of its card or of its source
// unless its reset names RESET_DISABLE; with no reset it lasts until its card turns face-down.
TEST(CardRules, AChangeEndsOnlyAtItsResetAndWithoutOneAtTheUsualEvents) {
  struct Case {
    ResetFlags reset;
    bool own;                // the card changes itself, else another card changes it
    int negated, next_turn;  // its ATK gain then
  };
  for (Case c : {Case{RESET_NONE, true, 500, 500}, Case{RESET_NONE, false, 500, 500},
                 Case{RESET_EVENT | RESETS_STANDARD_DISABLE, true, 0, 0},
                 Case{RESETS_STANDARD_PHASE_END, true, 500, 0},
                 Case{RESETS_STANDARD_DISABLE_PHASE_END, false, 0, 0}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card source = c.own ? monster : board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    board
        .Do(me,
            [&](const Call&) {
              EXPECT_EQ(monster.UpdateAttack(500, c.reset, source), 500);
              EXPECT_EQ(monster.UpdateDefense(-300, c.reset, source), -300);
              EXPECT_EQ(monster.UpdateLevel(2, c.reset, source), 2);
            })
        .Resolve();
    board
        .Do(opponent,
            [&](const Call& call) {
              monster.NegateEffects(call.Handler());
              source.NegateEffects(call.Handler());
            })
        .Resolve();
    EXPECT_EQ(monster.GetAttack(), 1000 + c.negated) << c.reset;
    EXPECT_EQ(monster.GetDefense(), c.negated ? 700 : 1000);
    EXPECT_EQ(monster.GetLevel(), c.negated ? 6 : 4);
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), 1000 + c.next_turn) << c.reset;
    if (c.reset != RESET_NONE) continue;
    board.ChangePosition(opponent, monster, POS_FACEDOWN_DEFENSE).Resolve();
    board.ChangePosition(opponent, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(monster.GetAttack(), 1000);
    EXPECT_EQ(monster.GetLevel(), 4);
  }
}

TEST(CardRules, AnEffectTiedToItsOwnerLastsUntilTheOwnerLeaves) {
  Board board;
  Card owner = board.Place(me, LOCATION_MZONE);
  Card bearer = board.Place(me, LOCATION_MZONE);
  SingleEffect(owner, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_OWNER_RELATE)
      .SetValue(500)
      .RegisterOn(bearer);
  board.Do(me, [&](const Call&) { Duel::MoveSequence(owner, 4); }).Resolve();
  board.Do(opponent, [&](const Call&) { Duel::GetControl(owner, opponent); }).Resolve();
  EXPECT_EQ(bearer.GetAttack(), 1500);
  board.Destroy(opponent, owner).Resolve();
  board.SummonByEffect(owner).Resolve();
  EXPECT_EQ(bearer.GetAttack(), 1000);
}

}  // namespace

namespace {

// Only the damage that the labelled link deals while it resolves is changed.
TEST(Answers, ADamageChangeReachesOnlyTheLinkItAnswers) {
  Board board;
  Card source = board.Place(me, LOCATION_MZONE);
  auto deal = [](const Call& call) { Duel::Damage(call.Opponent(), 1000, REASON_EFFECT); };
  board.Do(me, deal)
      .Inspect([&] {
        PlayerEffect(source, EFFECT_CHANGE_DAMAGE, Side::Opponent)
            .SetLabel(Duel::GetChainInfo(1).chain_id)
            .SetValue([](Effect e, Effect, int amount, Reason r) {
              return aux::DealtByAnsweredLink(e, r) ? Half(amount) : amount;
            })
            .RegisterFor(me);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.Do(me, deal).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
}

TEST(Answers, NegatingAnEffectDestroysItsCardOnlyWhileItIsRelated) {
  for (bool moved : {false, true}) {
    Board board;
    Card negator = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                               {.position = POS_FACEUP});
    Quick(negator, LOCATION_SZONE, EVENT_CHAINING)
        .Does(action::NegateEffectAndDestroy())
        .Register();
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
    Quick(trap, LOCATION_SZONE).Does(action::Recover(100)).Register();
    Play play = board.Do(me, [](const Call&) {}).By(opponent).Respond(trap).By(me).Respond(negator);
    if (moved) {
      play.Meanwhile([&] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << "the effect is negated";
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY), !moved);
    EXPECT_EQ(trap.IsLocation(LOCATION_HAND), moved);
  }
}

// Saves only the monsters that it protects, asks first, and once per turn.
TEST(Replacements, ABanishFromTheGraveyardSavesWhatItProtectsOncePerTurn) {
  Board board;
  Card guard = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card twin = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  auto warriors = [](Effect e, Card c) {
    return c.IsControler(e.GetHandlerPlayer()) && c.IsRace(RACE_WARRIOR);
  };
  step::BanishFromGraveInstead(guard, warriors, {guard.GetCode(), 1});
  step::BanishFromGraveInstead(twin, warriors, {guard.GetCode(), 1});
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card fiend = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  board.Destroy(opponent, fiend).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, warrior).By(me).No().No().Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, second).By(me).Yes().Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) &&
              guard.IsLocation(LOCATION_REMOVED) != twin.IsLocation(LOCATION_REMOVED));
  board.Destroy(opponent, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// A guard may destroy a Fish of its player's in its place.
TEST(Replacements, ASubstituteIsDestroyedInsteadWhenThePlayerAgrees) {
  for (bool agrees : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE);
    Card substitute = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
    Watcher(guard, EFFECT_DESTROY_REPLACE)
        .WhileIn(LOCATION_MZONE)
        .SetTarget([](const Call& call) {
          Query fish = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
            return c.IsRace(RACE_FISH) && !c.IsStatus(STATUS_DESTROY_CONFIRMED);
          });
          if (call.IsProbe()) {
            return !call.Handler().IsReason(REASON_REPLACE) && Duel::IsExistingMatchingCard(fish);
          }
          return step::PickSubstitute(call, fish);
        })
        .SetOperation(step::DestroySubstitute)
        .Register();
    Play play = board.Destroy(opponent, guard).By(me);
    (agrees ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(guard.IsOnField(), agrees);
    EXPECT_EQ(substitute.IsLocation(LOCATION_GRAVE), agrees);
  }
}

}  // namespace

namespace {

TEST(Answers, NegatingAnActivationBanishesItsCardOnlyWhileItIsRelated) {
  for (bool moved : {false, true}) {
    Board board;
    Card negator = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                               {.position = POS_FACEUP});
    Quick(negator, LOCATION_SZONE, EVENT_CHAINING).Does(action::NegateAndBanish()).Register();
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    std::optional<OperationInfo> banished;
    Play play = board.Do(me, [](const Call&) {})
                    .By(opponent)
                    .Respond(trap)
                    .By(me)
                    .Respond(negator)
                    .Inspect([&] { banished = Duel::GetOperationInfo(0, CATEGORY_REMOVE); });
    if (moved) {
      play.Meanwhile([&] { Duel::SendtoGrave(trap, REASON_EFFECT); }).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << "the activation is negated";
    EXPECT_EQ(trap.IsLocation(LOCATION_REMOVED), !moved);
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE), moved);
    ASSERT_TRUE(banished);
    EXPECT_TRUE(banished->cards.IsContains(trap));
  }
}

}  // namespace

namespace {

// A plain FLIP effect starts by itself when its card is flipped; an optional one asks, and may be
// declined.
TEST(Makers, AnOptionalFlipEffectAsksAndAPlainOneDoesNot) {
  auto flipped = [](bool optional) {
    auto board = std::make_unique<Board>();
    Card hidden = board->Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FLIP},
                               {.position = POS_FACEDOWN_DEFENSE});
    (optional ? OptionalFlipEffect(hidden) : FlipEffect(hidden))
        .Does(action::DamageOpponent(100))
        .Register();
    return std::pair(std::move(board), hidden);
  };
  {
    auto [board, hidden] = flipped(false);
    board->Reposition(hidden).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7900);
  }
  {
    auto [board, hidden] = flipped(true);
    board->Reposition(hidden).Trigger(hidden).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7900);
  }
  {
    auto [board, hidden] = flipped(true);
    board->Reposition(hidden).Decline(hidden).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

}  // namespace

namespace {

// An effect that starts by itself starts with an action that will find nothing to act on, and its
// player then meets what the action does: drawing from an empty Deck, they lose. An effect that
// asks is not offered, nor is a forced one whose action says that its probe asks.
TEST(Makers, AForcedEffectsActionStartsWhereItWillFindNothing) {
  enum Kind { kTrigger, kFlip, kQuick };
  struct Case {
    Kind kind;
    bool optional;
    bool checked;
    bool starts;
  };
  const Case cases[] = {
      {kTrigger, false, false, true}, {kFlip, false, false, true},    {kQuick, false, false, true},
      {kTrigger, false, true, false}, {kTrigger, true, false, false}, {kFlip, true, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.kind << test.optional << test.checked);
    Board board({.deck = 0});
    Card monster = test.kind == kFlip
                       ? board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FLIP},
                                     {.position = POS_FACEDOWN_DEFENSE})
                       : board.Place(me, LOCATION_MZONE);
    Effect effect = test.kind == kQuick ? ForcedQuick(monster, LOCATION_MZONE, EVENT_CHAINING)
                    : test.kind == kFlip
                        ? (test.optional ? OptionalFlipEffect(monster) : FlipEffect(monster))
                    : test.optional ? OptionalTrigger(monster, EVENT_TO_GRAVE)
                                    : ForcedTrigger(monster, EVENT_TO_GRAVE);
    if (test.kind == kQuick)
      effect.SetCondition([](const Call& call) { return call.rp != call.tp; });
    effect.Does(test.checked ? action::Checked(action::Draw(1)) : action::Draw(1)).Register();
    Play play = test.kind == kQuick  ? board.Do(opponent, [](const Call&) {})
                : test.kind == kFlip ? board.Reposition(monster)
                                     : board.Destroy(opponent, monster);
    if (!test.starts) (void)play.NeverOffering(monster);
    play.Resolve();
    EXPECT_EQ(board.Winner(), test.starts ? std::optional(opponent) : std::nullopt);
  }
}

// An undeclared action still asks its probe and acts at resolution, but declares nothing.
TEST(Makers, AnUndeclaredActionProbesAndActsWithoutDeclaring) {
  for (bool undeclared : {false, true}) {
    SCOPED_TRACE(undeclared);
    Board board({.deck = 0});
    Card monster = board.Place(me, LOCATION_MZONE);
    Action search = action::Search(Yours(LOCATION_DECK, &Card::IsSpell));
    Ignition(monster, LOCATION_MZONE)
        .Does(undeclared ? action::Undeclared(search) : search)
        .Register();
    EXPECT_FALSE(board.CanActivate(monster));
    Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Activate(monster)
        .Inspect([undeclared] {
          EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_TOHAND).has_value(), !undeclared);
        })
        .Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  }
}

// Undeclared, an action that targets still takes its target, and one that aims at a player still
// makes the player and the amount the link's target.
TEST(Makers, AnUndeclaredActionStillTargetsAndAims) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE);
  Card burner = board.Place(me, LOCATION_MZONE);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  Ignition(destroyer, LOCATION_MZONE)
      .Does(action::Undeclared(action::DestroyTarget(Theirs(LOCATION_MZONE))))
      .Register();
  Ignition(burner, LOCATION_MZONE).Does(action::Undeclared(action::DamageOpponent(500))).Register();
  board.Activate(destroyer)
      .Choose({victim})
      .Inspect([] { ExpectUndeclared(1, CATEGORY_DESTROY); })
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  board.Activate(burner).Inspect([] { ExpectUndeclared(1, CATEGORY_DAMAGE); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

// Whether an action's probe passes depends on the effect's type, so the type comes first.
TEST(Makers, AnActionGivenBeforeTheTypeThatDecidesItsProbeIsAnError) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  auto forced_after = [monster](const Action& action) {
    return Effect::CreateEffect(monster)
        .Does(action)
        .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_F)
        .SetCode(EVENT_TO_GRAVE);
  };
  EXPECT_THROW(forced_after(action::Draw(1)).Register(), ScriptError);
  Effect optional = ForcedTrigger(monster, EVENT_TO_GRAVE).Does(action::Draw(1));
  EXPECT_THROW(optional.SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_O).Register(),
               ScriptError);
  EXPECT_NO_THROW(forced_after(action::Checked(action::Draw(1))).Register());
  EXPECT_NO_THROW(forced_after(action::Forced(action::Draw(1))).Register());
  EXPECT_NO_THROW(forced_after(action::Draw(1)).SetTarget({}).Register());
}

// The plain step shows whatever it was given; the other only once something reached the hand, and
// then all that it was given.
TEST(Steps, AddingToTheHandShowsTheCardsOnlyIfOneArrivedWhenAsked) {
  struct Case {
    bool if_any;
    int diverted;  // of the two cards, the first this many
    bool shown;
  };
  const Case cases[] = {
      {false, 0, true}, {false, 2, true}, {true, 0, true}, {true, 1, true}, {true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.if_any << " " << c.diverted);
    Board board;
    Group cards = board.Fill(me, LOCATION_DECK, 2);
    for (int i = 0; i < c.diverted; ++i) DivertFromHand(cards[i]);
    board
        .Do(me,
            [&](const Call& call) {
              if (c.if_any)
                step::AddToHandShownIfAny(call.tp, cards);
              else
                step::AddToHand(call.tp, cards);
            })
        .Resolve();
    EXPECT_EQ(cards.FilterCount([](Card x) { return x.IsLocation(LOCATION_HAND); }),
              2 - c.diverted);
    EXPECT_EQ(board.WasShown(cards[0], opponent), c.shown);
    EXPECT_EQ(board.WasShown(cards[1], opponent), c.shown);
  }
}

}  // namespace
