#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Containers/ComparerExts.h"
#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/OrderedSet.h"

namespace brisk {

/// Files entries under paths of segments, as a file system keeps files in folders.
template <class Entry, class Segment, class BranchData>
class Tree {
 public:
  struct Branch;
  class Root;

  /// The hooks of a visit. What a `before` hook answers goes to that node's branches, its entries and its `after` hook.
  template <class Data, class Result>
  struct Visitor {
    std::function<Result(Data&, const Root&)> actionBeforeRoot;
    std::function<void(Data&, const Result&, const Root&)> actionAfterRoot;
    std::function<Result(const Segment&, Data&, const Branch&, const Result& parentResult)> actionBeforeBranch;
    std::function<void(const Segment&, Data&, const Branch&, const Result&)> actionAfterBranch;
    std::function<void(const Entry&, Data&, const Result&)> actionForValue;
  };

  class NodeBase {
   public:
    using Branches = std::map<Segment, std::unique_ptr<Branch>>;

    const Branches& branches() const { return _branches; }
    std::uint32_t branchesCount() const { return _branches.size(); }

    /// These two see only what is filed at this very node.
    std::uint32_t valuesCount() const { return _values.size(); }
    const OrderedSet<Entry>& allValues() const { return _values; }

    std::uint32_t nestedCount() const {
      std::uint32_t count = valuesCount();
      for (const auto& [segment, branch] : _branches) count += branch->nestedCount();
      return count;
    }

    /// Reaches this node and its direct branches, and no further. An emptied branch stays.
    void removeValue(const Entry& value) {
      for (const auto& [segment, branch] : _branches) branch->_values.erase(value);
      _values.erase(value);
    }

   protected:
    template <class Data, class Result>
    void visitContents(Data& data, const Visitor<Data, Result>& visitor, const Result& result) const {
      for (const auto& [segment, branch] : _branches) branch->visit(data, segment, visitor, result);
      for (const Entry& value : _values) visitor.actionForValue(value, data, result);
    }

   private:
    friend Tree;

    Branches _branches;
    OrderedSet<Entry> _values;
  };

  struct Branch : NodeBase {
    explicit Branch(BranchData branchData) : data(std::move(branchData)) {}

    template <class Data, class Result>
    void visit(Data& input, const Segment& segment, const Visitor<Data, Result>& visitor,
               const Result& parentResult) const {
      const Result result = visitor.actionBeforeBranch(segment, input, *this, parentResult);
      this->visitContents(input, visitor, result);
      visitor.actionAfterBranch(segment, input, *this, result);
    }

    const BranchData data;
  };

  class Root : public NodeBase {
   public:
    /// Depth first: a node's branches in ascending order, then its own entries.
    template <class Data, class Result>
    void visit(Data& data, const Visitor<Data, Result>& visitor) const {
      const Result result = visitor.actionBeforeRoot(data, *this);
      this->visitContents(data, visitor, result);
      visitor.actionAfterRoot(data, result, *this);
    }
  };

  /// `createBranchData(entry, prefix)` runs for the first entry that needs a branch; the prefix is a span that holds
  /// only during the call. A node's entries keep the order of `values`, or that of `orderValues` when it is given.
  template <class Range, class GetPathSegments, class CreateBranchData>
  static Root create(const Range& values, GetPathSegments getPathSegments, CreateBranchData createBranchData,
                     const Option<ComparerExts::Comp<Entry>>& orderValues = None) {
    Root root;
    ScratchList<Segment> scratch;
    std::vector<Segment>& path = *scratch;
    for (const Entry& entry : values) {
      auto&& segments = std::invoke(getPathSegments, entry);
      path.assign(std::begin(segments), std::end(segments));
      NodeBase* node = &root;
      for (std::size_t depth = 0; depth < path.size(); ++depth) {
        auto& branch = node->_branches[path[depth]];
        if (!branch) {
          branch = std::make_unique<Branch>(createBranchData(entry, std::span<const Segment>(path).first(depth + 1)));
        }
        node = branch.get();
      }
      node->_values.insert(entry);
    }
    if (orderValues) sortValues(root, *orderValues);
    return root;
  }

 private:
  static void sortValues(NodeBase& node, const ComparerExts::Comp<Entry>& order) {
    std::vector<Entry> sorted(node._values.begin(), node._values.end());
    std::stable_sort(sorted.begin(), sorted.end(), order);
    node._values.clear();
    for (const Entry& value : sorted) node._values.insert(value);
    for (const auto& [segment, branch] : node._branches) sortValues(*branch, order);
  }
};

}  // namespace brisk
